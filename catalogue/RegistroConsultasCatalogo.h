#pragma once

// Registers the look-up queries of the catalogue's cards (items and units,
// prices, price lists and currencies, warehouses, departments and their
// classes and categories, brands, colours) with the card registry. Part of
// RegistrarCatalogo; on its own where only the queries are needed.
void RegistrarConsultasCatalogo();
