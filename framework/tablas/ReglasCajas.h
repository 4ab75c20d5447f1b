#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class clsSQLSyntaxEngine;

// What the cash-desks table of the code-table card stores: the desk, the
// account its cash goes to, whether it receives cash, and the payment
// forms and points it is limited to.
class ReglasCajas {
 public:
  static constexpr const char* kPreguntarEnCierre = "(Preguntar en el cierre)";
  static constexpr const char* kEfectivo = "EFECTIVO";

  struct Datos {
    QString Codigo;
    QString Descripcion;
    QString Cuenta;  // empty: asked at the closing
    bool RecibeEfectivo = true;
  };

  // A desk limited to no form receives everything; otherwise cash only
  // when "EFECTIVO" is among its marked forms. formas: every entry of the
  // list with whether it is marked.
  static bool RecibeEfectivo(const QList<QPair<QString, bool>>& formas);

  static QString ConsultaFormas(const clsSQLSyntaxEngine& sql);
  static QString ConsultaPuntos() { return QStringLiteral("SELECT idPunto FROM PuntosDePago"); }
  static QString Insertar(const clsSQLSyntaxEngine& sql, const Datos& d);
  static QString Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d);
  // The desk's limitation rows, deleted and written again: first the
  // DELETE, then one INSERT per marked entry.
  static QStringList RenglonesFormas(const clsSQLSyntaxEngine& sql, const QString& caja, const QStringList& formas);
  static QStringList RenglonesPuntos(const clsSQLSyntaxEngine& sql, const QString& caja, const QStringList& puntos);
  static QString FijarCaja(const clsSQLSyntaxEngine& sql, const QString& caja, const QString& estacion);
};
