#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The financing template of one price row (item, list, unit, inventory and
// lot): a down payment for one unit, measured against the price with its
// tax for a taxable item, and a number of instalments. It lives in the
// price row's own columns; discarding it clears only its flag.
class PlantillaFinanciamiento {
 public:
  struct Clave {
    QString idItem, idLista, idUnidad, Inv, ItemCapaCodigo;
  };
  enum class Resultado {
    Hecho,
    NoEncontrado,  // the price row is no longer there
    Invalido,      // the check refused the values; nothing was written
    SinPermiso,    // the user may not change prices
    Error,         // the statement failed; the error names it
  };

  // The template belongs to the price: it is written with the right to
  // change a price or to lower one, as the prices card edits them.
  static constexpr qint32 kPermisoEditarPrecio = 20032;
  static constexpr qint32 kPermisoReducirPrecio = 550;

  // Whether the current user holds a right, asked silently; empty: the
  // running program's user.
  using Permiso = std::function<bool(qint32 permiso)>;

  explicit PlantillaFinanciamiento(clsDB& db, Permiso permiso = {});

  // Reads the row and proposes its template; false when the row is missing
  // or its base price is not above 0 (nothing to finance).
  bool Preparar(const Clave& clave);

  // The base price proposes half of it as the down payment and one
  // instalment.
  void FijarPrecioBase(const Monto& precio);
  // Never above the base price.
  void FijarCuotaInicial(const Monto& monto);
  // At least one.
  void FijarCuotas(qint64 cuotas);

  const Monto& PrecioBase() const { return base_; }
  const Monto& CuotaInicial() const { return inicial_; }
  qint32 Cuotas() const { return cuotas_; }
  // The row carried a template when it was read.
  bool TienePlantilla() const { return tienePlantilla_; }
  bool Exento() const { return exento_; }

  // The down payment as a fraction of the base price (four decimals); none
  // when it is not above 0.
  std::optional<Monto> Porcentaje() const;
  // Each remaining instalment; none when it is not above 0.
  std::optional<Monto> MontoCuota() const;

  // The reason the values cannot be stored; empty when they can.
  QString Verificar() const;

  Resultado Guardar(QString& error);
  Resultado Descartar(QString& error);

  static QString MensajeSinPermiso() { return QStringLiteral("No tiene permiso para realizar esta función"); }
  static QString MensajeAlMenosUnaCuota() { return QStringLiteral("Debe establecer al menos una cuota"); }
  static QString MensajeCuotaInicial() {
    return QStringLiteral("La cuota inicial debe ser mayor que cero y menor que el precio base");
  }

 private:
  Resultado actualizar(const QString& set, QVariantList valores, QString& error);
  bool permitido() const;

  clsDB& db_;
  Permiso permiso_;
  Clave clave_;
  bool preparado_ = false;
  bool tienePlantilla_ = false;
  bool exento_ = false;
  Monto base_;
  Monto inicial_;
  qint32 cuotas_ = 1;
};
