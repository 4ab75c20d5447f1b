#include "ui/DialogosVentaQt.h"

// ---- prices, currencies and discounts

// ---- composite options, variants and kitchen areas

// ---- adding, editing and removing lines

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

// ---- controller: validation, annulment, withholdings
