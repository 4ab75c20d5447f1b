/*
 * Holds the SQL for an ambient, its workstation rows and the default ambient of a workstation.
 * Some methods only build text for the caller to run, the others run their statement on the
 * database they are given; no state is kept between calls. Saving takes two steps, the row from
 * TextoGuardar and then GuardarEstaciones, and both need the same station list because the row
 * records whether there are any.
 */
#include "tablas/ReglasAmbientes.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "numeros/Monto.h"

namespace {
// A blank code is stored as NULL, not as empty text. ComprobarOtroAmbiente relies on this: it
// recognises an ambient with its own panel by CopiarBotoneraDesde IS NULL.
QString opcional(const clsSQLSyntaxEngine& s, const QString& v) {
  return v.trimmed().isEmpty() ? QStringLiteral("NULL") : s.Strg(v);
}
}  // namespace

// The order is part of the stored data, since a record keeps only the position: 5 is "Delivery".
// Inserting or moving an entry would change the type of ambients already saved; a new one belongs
// at the end.
QStringList ReglasAmbientes::TiposAmbiente() {
  return {QStringLiteral("Solo Caja, sin comanda"),
          QStringLiteral("Solo Caja y comanda simple"),
          QStringLiteral("Conjunto de Mesas (Cuentas y Comanderas)"),
          QStringLiteral("Barra (Cuentas y Comanderas)"),
          QStringLiteral("Ventas crédito a clientes registrados"),
          QStringLiteral("Delivery")};
}

qint32 ReglasAmbientes::PosicionTipo(const QVariant& tipo) {
  if (!tipo.isValid() || tipo.isNull()) return 0;
  bool ok = false;
  const qint64 v = tipo.toLongLong(&ok);
  // The limit follows the list: with six entries 5 is kept, while 6 and -1 give 0. The check is
  // made on 64 bits, before narrowing, so a huge value cannot wrap round into a valid position.
  if (!ok || v < 0 || v >= TiposAmbiente().size()) return 0;
  return static_cast<qint32>(v);
}

QString ReglasAmbientes::LiteralServicio(const clsSQLSyntaxEngine& s, bool aplica) {
  // 10 % kept as the fraction 0.1; any other stored rate is written back
  // as one of the two the box can show.
  return s.CampoMonedaMoneda(aplica ? Monto::kEscala / 10 : 0);
}

QString ReglasAmbientes::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosAmbiente& d, bool nuevo) {
  const QString otro = opcional(s, d.CopiarBotoneraDesde);
  const QString comandera = opcional(s, d.ComanderaBusqueda);
  const QString variante = opcional(s, d.VariantePrincipal);
  // Derived from the station list, not set by the user: one station or more makes the ambient
  // restricted, none leaves it open.
  const QString restringido = s.Logico(!d.Estaciones.isEmpty());
  // A type outside the list is therefore written as 0, not stored as it came.
  const QString tipo = QString::number(PosicionTipo(d.Tipo));
  if (nuevo) {
    return QStringLiteral(
               "INSERT INTO Ambientes ( idAmbiente, Descripcion, Activo, PermitirCortesia, Tipo, "
               "CopiarBotoneraDesde, ComanderaBusqueda, Restringido, VariantePrincipal,PorcentajeTip,"
               "SolicitarNombreCliente ) VALUES ( ") +
           QStringList{s.Strg(d.Codigo), s.Strg(d.Descripcion), s.Logico(d.Activo), s.Logico(d.PermitirCortesia),
                       tipo, otro, comandera, restringido, variante, LiteralServicio(s, d.AplicaServicio),
                       s.Logico(d.SolicitarNombreCliente)}
               .join(QStringLiteral(", ")) +
           QStringLiteral(" )");
  }
  // The code only selects the row and is not among the columns set, so an update cannot rename an
  // ambient.
  return QStringLiteral("UPDATE Ambientes SET Descripcion=") + s.Strg(d.Descripcion) +
         QStringLiteral(", Activo=") + s.Logico(d.Activo) + QStringLiteral(", PermitirCortesia=") +
         s.Logico(d.PermitirCortesia) + QStringLiteral(", Tipo=") + tipo + QStringLiteral(", ComanderaBusqueda=") +
         comandera + QStringLiteral(", Restringido=") + restringido + QStringLiteral(", PorcentajeTip = ") +
         LiteralServicio(s, d.AplicaServicio) + QStringLiteral(", SolicitarNombreCliente = ") +
         s.Logico(d.SolicitarNombreCliente) + QStringLiteral(", VariantePrincipal=") + variante +
         QStringLiteral(", CopiarBotoneraDesde=") + otro + QStringLiteral(" WHERE idAmbiente = ") + s.Strg(d.Codigo);
}

bool ReglasAmbientes::GuardarEstaciones(clsDB& db, const QString& codigo, const QStringList& estaciones,
                                        QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString lit = s.Strg(codigo);
  // All the old rows go first, so stations taken off the list disappear and those that stay are
  // not inserted twice: A and B replaced by B and C leaves B and C. An empty list just removes
  // them all.
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM Ambientes_EDT WHERE idAmbiente = ") + lit, nullptr,
                      {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  for (const QString& e : estaciones) {
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Ambientes_EDT ( idAmbiente, idEstacion ) VALUES ( ") + lit +
                            QStringLiteral(", ") + s.Strg(e, false) + QStringLiteral(")"),
                        nullptr, {.avisarError = false})) {
      error = db.UltimoError().text();
      return false;
    }
  }
  return true;
}

QString ReglasAmbientes::ConsultaOtrosAmbientes(const clsSQLSyntaxEngine& s, const QString& codigo) {
  // A new ambient without a code yet compares with NULL, which lists none:
  // there is nothing to copy from before the code is typed.
  return QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE idAmbiente <> ") + s.Strg(codigo) +
         QStringLiteral(" ORDER BY idAmbiente");
}

QString ReglasAmbientes::ConsultaEstaciones(const clsSQLSyntaxEngine& s, const QString& codigo) {
  // The ambient is compared in the ON clause, not in a WHERE, so stations without a row for it are
  // still listed, with a NULL idAmbiente that marks them as not assigned. The station code settles
  // the order of equal names.
  return QStringLiteral(
             "SELECT E.idEstacion, E.Nombre, A.idAmbiente FROM EstacionesDeTrabajo E LEFT JOIN Ambientes_EDT A "
             "ON E.idEstacion = A.idEstacion AND A.idAmbiente = ") +
         s.Strg(codigo, false) + QStringLiteral(" ORDER BY E.Nombre, E.idEstacion");
}

ReglasAmbientes::OtroAmbiente ReglasAmbientes::ComprobarOtroAmbiente(clsDB& db, const QString& codigo,
                                                                    const QString& otro) {
  // Tested first and without a query: " bar " counts as the same code as "BAR".
  if (otro.trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0) return OtroAmbiente::IgualAlCodigo;
  // Asking for a NULL CopiarBotoneraDesde keeps copies one step deep: if B shows the panel of C, A
  // may not choose B and has to choose C.
  const bool hay = db.HayRegistrosSQL(
      QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE CopiarBotoneraDesde IS NULL AND idAmbiente = ") +
      db.Sintaxis().Strg(otro));
  return hay ? OtroAmbiente::Valido : OtroAmbiente::SinBotoneraPropia;
}

std::optional<bool> ReglasAmbientes::TieneAmbientePredeterminado(clsDB& db, const QString& idEstacion) {
  bool exito = false;
  const bool hay = db.HayRegistrosSQL(
      QStringLiteral("SELECT idEstacion FROM EstacionesDeTrabajo WHERE Ambiente IS NOT NULL AND idEstacion = ") +
          db.Sintaxis().Strg(idEstacion, false),
      &exito);
  // A false from the query could mean no row or a failure; exito separates them, so a failure is
  // not taken for a station without a default.
  if (!exito) return std::nullopt;
  return hay;
}

bool ReglasAmbientes::QuitarAmbientePredeterminado(clsDB& db, const QString& idEstacion) {
  return db.EjecutarSQL(QStringLiteral("UPDATE EstacionesDeTrabajo SET Ambiente = NULL WHERE idEstacion = ") +
                        db.Sintaxis().Strg(idEstacion, false));
}

// Replaces whatever default the station had without asking; TieneAmbientePredeterminado lets the
// caller find out first. True means the statement ran, not that the station exists, as the
// affected rows are not read.
bool ReglasAmbientes::FijarAmbientePredeterminado(clsDB& db, const QString& idEstacion, const QString& codigo) {
  return db.EjecutarSQL(QStringLiteral("UPDATE EstacionesDeTrabajo SET Ambiente =") + db.Sintaxis().Strg(codigo) +
                        QStringLiteral(" WHERE idEstacion = ") + db.Sintaxis().Strg(idEstacion, false));
}
