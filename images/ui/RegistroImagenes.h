#pragma once

// Installs the image store behind the windows' picture boxes, on the
// program's database object.
void RegistrarImagenes();
// Takes it out again (the built-in one that stores nothing answers).
void RetirarImagenes();
