#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "personal/LineaComision.h"
#include "personal/TablaComision.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The commission schemes of the sales representatives (TablaComisiones),
// their range segments (TablaComisiones_Rangos) and their lines per price
// list and per payment form, as the schemes card reads and writes them.
//
// A scheme is saved with its segments in one transaction: the header, then
// all its segments deleted and those of the applied sets inserted; any
// failure leaves the database as it was. A segment is stored with its
// lower bound less one, a percentage as a fraction. The built-in scheme
// "DEF" is never deleted; deleting a scheme takes its lines and segments.
// Lines are written at once, only for a scheme that is stored, one per
// price list or payment form.
class AlmacenTablasComisiones {
 public:
  static const QString kPredeterminado;  // "DEF"
  static constexpr int kLongitudCodigo = 12;

  enum class Guardado { Guardado, SinDescripcion, NoExiste, Fallido };
  enum class Eliminacion { Eliminado, Predeterminado, NoExiste, Fallido };
  enum class Linea { Agregada, SinTabla, Repetida, Fallida };

  explicit AlmacenTablasComisiones(clsDB& db) : db_(db) {}

  bool Codigos(QStringList& codigos);
  // The scheme with its four sets; a set counts as applied when segments of
  // its kind are stored. With nuevo only the name's size is read and the
  // sets keep what the caller gave. A failed read of the segments is an
  // error: the scheme is not shown half read.
  LecturaFicha Leer(const QString& codigo, bool nuevo, TablaComision& tabla);
  int LongitudDescripcion() const { return longitudDescripcion_; }

  // Trims the name and puts it in upper case, as it is stored.
  static QString NormalizarDescripcion(const QString& d) { return d.trimmed().toUpper(); }
  Guardado Guardar(const TablaComision& tabla, bool nuevo);
  Eliminacion Eliminar(const QString& codigo);

  // The fraction stored for a percentage typed on a price list: above 100
  // it is 100, zero or below it is 1; divided by 100 to four decimals.
  static Monto FraccionPrecio(const Monto& porcentaje);
  // The same for a payment form, which may be negative down to -100.
  static Monto FraccionPago(const Monto& porcentaje);

  bool CodigosListas(QStringList& codigos);
  // Payment forms a sale may take: not the system's own, not the change.
  bool CodigosFormasDePago(QStringList& codigos);
  bool LineasPrecio(const QString& codigo, QList<LineaComision>& lineas);
  bool LineasPago(const QString& codigo, QList<LineaComision>& lineas);
  // porcentaje as typed (5 for 5 %).
  Linea AgregarPrecio(const QString& codigo, const QString& lista, const Monto& porcentaje);
  Linea AgregarPago(const QString& codigo, const QString& forma, const Monto& porcentaje);
  bool QuitarPrecio(const QString& codigo, const QString& lista);
  bool QuitarPago(const QString& codigo, const QString& forma);

  QString UltimoError() const { return error_; }

 private:
  bool CargarRangos(const QString& codigo, TablaComision& tabla);
  bool GuardarRangos(const TablaComision& tabla);
  bool Lineas(const QString& sql, const QString& codigo, QList<LineaComision>& lineas);
  Linea Agregar(const QString& sql, const QString& codigo, const QString& clave, const Monto& fraccion);
  bool Existe(const QString& codigo, bool& existe);

  clsDB& db_;
  int longitudDescripcion_ = 0;
  QString error_;
};
