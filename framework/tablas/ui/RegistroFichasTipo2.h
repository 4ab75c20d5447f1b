#pragma once

// Registers the code-table card with the card registry for its twelve
// numbers (59, 60, 64, 69, 71, 72, 73, 82, 85, 86, 91, 95), and the panels
// of the payment points (59), cash desks (69) and payment forms (95).
// Called once at start-up, before any card is opened; the panels of the
// other tables are registered by their own parts.
void RegistrarFichasTipo2();
