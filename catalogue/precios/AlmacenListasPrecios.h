#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "precios/DatosListaPrecios.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The price lists (ListaDePrecios) as the price list card reads, stores and
// deletes them, and the deletion of the prices a list keeps for one
// inventory. Every write is one transaction that has committed when it
// answers true; a refusal or failure leaves the database as it was and
// Error() says why.
class AlmacenListasPrecios {
 public:
  static const QString kPredeterminada;  // "DEF", never deleted
  static constexpr qint32 kTipoEvento = 30;
  static inline const QString kEventoLista = QStringLiteral("ELPRE");
  static inline const QString kEventoPrecios = QStringLiteral("EPREC");

  // The conditions a virtual list must meet (string numbers).
  static constexpr qint32 kBaseDistinta = 37162;
  static constexpr qint32 kBaseNoVirtual = 37163;
  static constexpr qint32 kNoEsBase = 37164;
  static constexpr qint32 kCondicionesVirtual = 37161;

  explicit AlmacenListasPrecios(clsDB& db) : db_(db) {}

  QString ConsultaCodigos() const;

  // The list's row; with agregar only the table is read and d keeps the
  // defaults of a new list. Values outside what the card offers (a mode,
  // a level, a priority, a behaviour) keep the default; Null flags read as
  // false; a precision other than 2 reads as 4.
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosListaPrecios& d);

  // What the card mends before storing: dates in order, no rounding to a
  // step of 0, weekdays with no day checked stored as not valid.
  static void Normalizar(DatosListaPrecios& d);

  // The conditions a virtual list fails (string numbers, in order): its base
  // is itself, its base is virtual, another virtual list rests on it. Empty
  // for the other kinds. No value when the database could not be read.
  std::optional<QList<qint32>> CondicionesVirtual(const DatosListaPrecios& d);

  // Stores the list (an insert when nuevo) and, when it is the web points'
  // default list, takes that mark from every other. A virtual list is
  // checked again inside the transaction: a refusal fills
  // CondicionesFallidas() and stores nothing.
  bool Guardar(const DatosListaPrecios& d, bool nuevo);
  const QList<qint32>& CondicionesFallidas() const { return condiciones_; }
  // The message of a refusal: the heading and one line per condition.
  static QString MensajeCondiciones(const QList<qint32>& condiciones);

  // The list with the prices it keeps in every inventory and its commission
  // rows, logged. Refused for "DEF" in any case and while a virtual list
  // rests on it.
  bool Eliminar(const QString& codigo);
  // The prices the list keeps in one inventory, logged; filas gets how many.
  bool EliminarPreciosFisicos(const QString& codigo, const QString& inventario, qint32* filas = nullptr);

  // The lists that name codigo as their base.
  std::optional<QStringList> ListasBasadasEn(const QString& codigo);

  // The rate, as a fraction, in which the card shows a virtual list's
  // amounts with tax: class 0 of the default tax.
  Monto AlicuotaListas();

  // Screen and stored forms. No value when the amount does not fit.
  static std::optional<Monto> DesdePorcentaje(const Monto& porcentaje);
  static std::optional<Monto> APorcentaje(const Monto& fraccion);
  static std::optional<Monto> ConImpuesto(const Monto& neto, const Monto& alicuota);
  static std::optional<Monto> SinImpuesto(const Monto& bruto, const Monto& alicuota);
  // The virtual factor as typed (amount with tax, or percentage) and back.
  static std::optional<Monto> FactorEnPantalla(const Monto& vFactor, qint32 vTipo, const Monto& alicuota);
  static std::optional<Monto> FactorDesdePantalla(const Monto& tecleado, qint32 vTipo, const Monto& alicuota);

  QString Error() const { return error_; }
  qint32 CodigoExplicacion() const { return explicacion_; }

 private:
  bool fallar(qint32 explicacion, const QString& texto = {});
  bool registrarEvento(const QString& corto, const QString& descripcion, const QString& codigo);

  clsDB& db_;
  QString error_;
  qint32 explicacion_ = 0;
  QList<qint32> condiciones_;
};
