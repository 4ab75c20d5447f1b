#pragma once
#include <QtGlobal>

// How long a customer's code typed in an order window may be: as long as
// the tax id of the company's country (a Mexican person's RFC has 13
// characters, a Panamanian RUC up to 20), so no code is cut before it is
// looked up.
class CodigoClienteServicio {
 public:
  static qint32 Largo();
};
