#pragma once
// The title screen shown until the game's own first scene is plugged in.
void BuildPlaceholderScene();
