#pragma once

// Registers the panels of the restaurant's ambients, order areas, tables
// and sales variants, of the company's bank accounts and of the staff
// bonus types with the generic code-table card (cards 71, 72, 73, 85, 60
// and 86). Called once at start-up.
void RegistrarPanelesSalasYBancos();
