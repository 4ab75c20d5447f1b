#pragma once

// A service that the start-up creates in its fixed place and the
// termination releases in its fixed place (the cash drawer, the customer
// display, the tax engine...). The part of the program that owns the
// service hands the start-up a factory for it; without one the place stays
// empty and the application object's getter returns nothing.
class ServicioArranque {
 public:
  virtual ~ServicioArranque() = default;
};
