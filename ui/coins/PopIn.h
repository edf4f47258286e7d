#pragma once
// The entrance of a small pop-up's box: from a third of its size it swells past full size while
// fading in, then settles.
namespace eng {
class Node;
}

void PlayPopIn(eng::Node* box);
