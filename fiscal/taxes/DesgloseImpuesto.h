#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsImpuesto;

// How the operation amount of one document splits into its exempt part and
// a taxable base per tax, worked in place on the document's own tax engine
// as document-level amounts. Every change is a call on that engine; the
// document reads its totals from it afterwards.
class DesgloseImpuesto {
 public:
  struct Fila {
    qint32 posicion = 0;  // the engine's 1-based position of the tax
    QString idImpuesto;
    QString siglas;
    Monto base;
    TasaImpuesto alicuota;
    Monto impuesto;
    Monto exento;
    Monto retencion;
    TasaImpuesto alicuotaRetencion;
  };

  enum class Resultado {
    Hecho,
    SinRestante,          // nothing of the operation amount is left for a tax
    ImpuestoDesconocido,  // the engine has no such tax
    Fallo,                // the engine refused the amounts (overflow)
  };

  explicit DesgloseImpuesto(clsImpuesto& motor) : motor_(motor) { Llenar(); }

  // Reads the engine's document-level taxes again. A document wholly
  // exempt lists no rows.
  void Llenar();

  const std::vector<Fila>& Filas() const { return filas_; }
  bool Vacia() const { return filas_.empty(); }
  Monto MontoOperacion() const { return operacion_; }
  Monto TotalExento() const { return exento_; }
  Monto TotalImpuesto() const { return impuesto_; }
  Monto TotalGeneral() const { return operacion_ + impuesto_; }
  // What is subject to tax: the operation amount less the exempt part.
  Monto TotalSujeto() const { return operacion_ - exento_; }
  // What is given neither to the exempt part nor to a tax yet.
  Monto Restante() const { return bases_ - exento_; }
  Monto NuevaBase() const { return nuevaBase_; }
  void EstablecerNuevaBase(const Monto& base) { nuevaBase_ = base; }

  // The exempt part typed while no tax is listed: 0 to the operation
  // amount; the proposed base becomes what remains.
  bool EstablecerExento(const Monto& exento);

  // Gives the proposed base to a tax. With no tax listed yet it carries the
  // exempt part; a tax listed already keeps its own exempt amount; any
  // other carries none.
  Resultado Agregar(const QString& idImpuesto);
  bool Quitar(qint32 posicion);
  // Every tax of the document cleared (the exempt prompt's two choices);
  // the document's amount, scheme and current tax stay.
  void ColocarExento();

 private:
  clsImpuesto& motor_;
  std::vector<Fila> filas_;
  Monto operacion_, exento_, impuesto_, bases_, nuevaBase_;
};
