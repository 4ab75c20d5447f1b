#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The query behind the account statements and the collection planning:
// the valid, unsettled movements of one account, of one party or of all,
// of the session's company and branch or of every company, with the party's name and phones and
// a fixed set of report columns (cpo...), grouped by party, company and
// due date. It only builds the text (values as the dialect's literals);
// the report runs it.
class ConsultaEstadoCuenta {
 public:
  // The party's columns and table, aliased TA.
  struct Actor {
    QString clave, descripcion, telefono, tabla;
  };
  struct Opciones {
    qint16 tipo = 0;  // only 0 builds a query
    bool todos = false;  // all parties; else the party of the last load
    QString agregarSelect;  // after cpoSoloUnaCompania, with its own comma
    QString sustituirOrden;  // in place of the default order, with its " ORDER BY "
    bool soloMostrarVencimientos = false;  // receivables: no credit notes on account
    bool preguntarIncluirAdelantos = false;
    bool incluirAdelantos = true;  // in and out: the question's answer
    QString agregarWhere;  // one more condition, AND-ed in parentheses
    bool agregarCamposSedes = false;  // the sale, customer branch and its address
    bool habilitarVariasCompanias = false;  // the user may ask for every company
    // In and out: every company (the user's answer when allowed to ask).
    bool todasLasCompanias = false;
    // Every company means those open to this user: the branches given to
    // the user, or all when none is given to the user.
    QString usuario;
  };

  // By the party column ("idCliente", "idProveedor", "idPersonal"); false
  // and `a` untouched for any other.
  static bool CamposActor(const QString& columnaActor, Actor& a);

  // `cuenta` is the ledger's account code, `columnaActor` its party column,
  // `idActor` the party of the last load (empty: no rows), `idCompania` and
  // `idSede` the session's company and branch (left out for every company). Asks whether advances go in when told to, and
  // whether every company does when allowed and others exist. Empty for a
  // `tipo` other than 0 (after the advances question).
  static QString CadenaSQLReporteCuentas(const clsSQLSyntaxEngine& sx, const QString& cuenta,
                                         const QString& columnaActor, const QString& idActor,
                                         const QString& idCompania, const QString& idSede, Opciones& o,
                                         Actor& actor);
};
