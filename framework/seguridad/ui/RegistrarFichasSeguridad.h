#pragma once

// Registers the record cards of the security area by their numbers, so that
// the card registry opens them without linking against this area. The
// start-up calls it once, after the application's database is set.
void RegistrarFichasSeguridad();
