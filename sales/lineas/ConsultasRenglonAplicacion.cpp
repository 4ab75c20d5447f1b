/*
 * Forwards each item look-up to a ConsultasRenglonDB built for that one call on the application's
 * database, or to the base class when there is no database. ConBase makes that choice in one
 * place; each method gives it two lambdas with the same arguments, one for each case.
 */
#include "lineas/ConsultasRenglonAplicacion.h"

#include "lineas/ConsultasRenglonDB.h"
#include "nucleo/Core.h"

namespace {
// Both callables must return the same type, because the return type is deduced from the two
// returns. The result comes back by value, so it outlives the local look-up object.
template <class F, class D>
auto ConBase(F&& f, D&& sinBase) {
  if (clsDB* db = Core::BaseDatosAplicacion()) {
    ConsultasRenglonDB c(*db);
    return f(c);
  }
  return sinBase();
}
}  // namespace

// The qualified name in the second lambda calls the base implementation directly; a plain call
// would be dispatched back to this override and recurse without end. The other methods follow the
// same pattern.
qint32 ConsultasRenglonAplicacion::ClaseImpuestoItem(const QString& idItem) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.ClaseImpuestoItem(idItem); },
                 [&] { return IConsultasRenglon::ClaseImpuestoItem(idItem); });
}

bool ConsultasRenglonAplicacion::EsServicio(const QString& idItem) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.EsServicio(idItem); },
                 [&] { return IConsultasRenglon::EsServicio(idItem); });
}

bool ConsultasRenglonAplicacion::CostoItem(const QString& idItem, const QString& idUnidad, const QString& capa,
                                           Costo& costo) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.CostoItem(idItem, idUnidad, capa, costo); },
                 [&] { return IConsultasRenglon::CostoItem(idItem, idUnidad, capa, costo); });
}

QString ConsultasRenglonAplicacion::CategoriaSerial(const QString& serial, bool& capturado, QString& siguiente) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.CategoriaSerial(serial, capturado, siguiente); },
                 [&] { return IConsultasRenglon::CategoriaSerial(serial, capturado, siguiente); });
}

std::vector<IConsultasRenglon::ComponenteSerial> ConsultasRenglonAplicacion::ComponentesConSerial(
    const QString& idItem) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.ComponentesConSerial(idItem); },
                 [&] { return IConsultasRenglon::ComponentesConSerial(idItem); });
}

QString ConsultasRenglonAplicacion::DescripcionPatron(const DatosPatron& patron) {
  return ConBase([&](ConsultasRenglonDB& c) { return c.DescripcionPatron(patron); },
                 [&] { return IConsultasRenglon::DescripcionPatron(patron); });
}
