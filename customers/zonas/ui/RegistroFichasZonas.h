#pragma once

// The zones card (37) and its look-up query, registered at start-up.
void RegistrarFichasZonas();
