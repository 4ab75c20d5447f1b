#pragma once

// The customer branches list (78), registered at start-up.
void RegistrarFichasSedes();
