#pragma once

#include "core/Prelude.h"

// What a player can see and reach in the scene as it stands.
namespace drive::Sight {

bool IsWithin(const NodeRef& node, const NodeRef& top);
// The active nodes below `top`, in tree order; a recycling list's items come in the order of their indices.
std::vector<Ref<Node>> ActiveNodes(const NodeRef& top = Scene::Instance().Root());

// Back to front, without the empty, the faded, the clipped, and those behind something opaque.
std::vector<Ref<Text>> Texts();
// Drawn, though perhaps behind something else.
bool IsShown(const NodeRef& node);
// The pointer meets it, or something in it, at its centre.
bool IsInFront(const NodeRef& node);

// It takes taps and is not switched off, though it may be covered.
bool IsControl(const NodeRef& node);
// The controls that a tap would reach.
std::vector<Ref<Node>> Targets();
// Where a tap reaches this node: the control that it is, holds, or labels.
std::optional<Vec2> TapPoint(const NodeRef& node);
std::string WhyUnreachable(const NodeRef& node);

}  // namespace drive::Sight
