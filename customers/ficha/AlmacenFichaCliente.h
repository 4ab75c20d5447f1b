#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include "ficha/DatosFichaCliente.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the full customer card reads and writes: the row of Clientes, the
// lists its boxes offer, and the main branch every customer keeps.
//
// A save is one transaction: the row and the main branch, or nothing. An
// update lands only on the stamp (RWVS) the card read, so a customer
// changed at another station meanwhile is reported, never overwritten. A
// delete is refused by the keys while anything still names the customer,
// and a kept delete is written to the event log in its own transaction.
// Errors are kept in Error() and shown by the card once the transaction is
// over.
class AlmacenFichaCliente {
 public:
  static const QString kPredeterminado;  // "DEF"
  static const QString kSedePrincipal;   // "DEF"
  static constexpr qint32 kTipoEvento = 30;

  enum class Resultado { Hecho, SinNombre, CambiadoEntretanto, NoExiste, Predeterminado, Rechazado };

  explicit AlmacenFichaCliente(clsDB& db) : db_(db) {}

  static bool EsPredeterminado(const QString& codigo);

  // A stored customer, its NULLs read as the card shows them (Activo and
  // the text columns; FechaInicio takes hoy); with agregar the values of a
  // new customer of that code. Either way the text limits are filled.
  LecturaFicha Leer(const QString& codigo, bool agregar, const QDate& hoy, DatosFichaCliente& d);

  // Stores d: a new customer, or the update of the one read (on its
  // stamp; d.RWVS follows the row). capZL: the workstation may change
  // FacturarPuertoLibre; elsewhere the update leaves it alone. The name is
  // trimmed and turned to upper case.
  Resultado Guardar(DatosFichaCliente& d, bool nuevo, bool capZL);
  // Never "DEF" (refused before any statement); a customer still in use
  // is refused by the database.
  Resultado Eliminar(const QString& codigo);
  // The text of the last failure, empty after a success.
  QString Error() const { return error_; }

  // --- The card's lists.
  QStringList Zonas();
  QStringList Vendedores();
  QStringList EsquemasRetencion();
  QStringList GruposClientes();
  // Price lists that are not virtual.
  QStringList ListasPrecios();
  bool Existe(const QString& codigo);

 private:
  bool asegurarSedePrincipal(const QString& codigo);
  void fallo(qint32 explicacion, const QString& sentencia = QString());
  QStringList columna(const QString& sql);

  clsDB& db_;
  QString error_;
};
