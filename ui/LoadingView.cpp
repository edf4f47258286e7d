/*
 * Registers LoadingView under EUIPanel::Loading during static initialisation.
 */
#include "ui/LoadingView.h"

static PanelRegistrar<LoadingView> loadingViewRegistrar(EUIPanel::Loading);
