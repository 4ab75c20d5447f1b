#pragma once

// Registers the record cards, look-up queries and services of the catalogue
// (items, brands, departments and their companions) with the framework, at
// start-up.
void RegistrarCatalogo();
