/*
 * Reads the seats typed for a restaurant table and builds the SQL that saves or deletes the table,
 * identified by its code and ambient together.
 */
#include "tablas/ReglasMesas.h"

#include "clsSQLSyntaxEngine.h"
#include "numeros/Monto.h"

// Zero is a valid result and differs from no value, so test the optional itself, not the number in
// it.
std::optional<qint32> ReglasMesas::Puestos(const QString& texto) {
  const auto m = Monto::leer(texto);
  if (!m) return std::nullopt;
  return m->aEntero32();
}

QString ReglasMesas::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosMesa& d, bool nuevo) {
  const QString puestos = QString::number(d.NumeroPuestos);
  if (nuevo)
    return QStringLiteral("INSERT INTO Mesas (idMesa,idAmbiente,Descripcion,NumeroPuestos,Activa) VALUES (") +
           s.Strg(d.Codigo) + QStringLiteral(", ") + s.Strg(d.idAmbiente) + QStringLiteral(", ") +
           s.Strg(d.Descripcion) + QStringLiteral(", ") + puestos + QStringLiteral(", ") + s.Logico(d.Activa) +
           QStringLiteral(")");
  // The SET takes the new ambient and the condition the one loaded. Moving table 5 from A to B
  // sets idAmbiente to B where idMesa is 5 and idAmbiente is A. With AmbienteCargado empty both
  // are the same, so no move can happen.
  return QStringLiteral("UPDATE Mesas SET idAmbiente=") + s.Strg(d.idAmbiente) + QStringLiteral(", Descripcion=") +
         s.Strg(d.Descripcion) + QStringLiteral(", NumeroPuestos=") + puestos + QStringLiteral(", Activa=") +
         s.Logico(d.Activa) + QStringLiteral(" WHERE idMesa = ") + s.Strg(d.Codigo) +
         QStringLiteral(" AND idAmbiente = ") + s.Strg(d.AmbienteCargado.isEmpty() ? d.idAmbiente : d.AmbienteCargado);
}

QString ReglasMesas::TextoEliminar(const clsSQLSyntaxEngine& s, const QString& codigo, const QString& ambiente) {
  return QStringLiteral("DELETE FROM Mesas WHERE idMesa = ") + s.Strg(codigo) + QStringLiteral(" AND idAmbiente = ") +
         s.Strg(ambiente);
}
