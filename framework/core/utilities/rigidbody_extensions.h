// Adding, replacing and removing a body's constraints.
#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/core/prelude.h"

namespace VornikStudio::RigidbodyExtensions {

void FreezeConstraints(Rigidbody& body, std::same_as<RigidbodyConstraints> auto... flags) {
    body.constraints = (body.constraints | ... | flags);
}

// Starts from None, so flags not listed are cleared; with no flags at all the body is left
// unconstrained.
void FreezeConstraintsOnly(Rigidbody& body, std::same_as<RigidbodyConstraints> auto... flags) {
    body.constraints = (RigidbodyConstraints::None | ... | flags);
}

// Folds to constraints & ~a & ~b, which clears the listed flags and leaves the others.
void UnfreezeConstraints(Rigidbody& body, std::same_as<RigidbodyConstraints> auto... flags) {
    body.constraints = (body.constraints & ... & ~flags);
}

} // namespace VornikStudio::RigidbodyExtensions
