/*
 * Checks the code typed for a service state and builds the SQL that saves the state or counts its
 * uses. NumeroEstado turns the text into the number that DatosEstadoServicio carries, and
 * TextoGuardar takes that number as it is, so the check belongs before the save. ConsultaUso gives
 * the count that decides whether TextoEnUso applies.
 */
#include "tablas/ReglasEstadosServicio.h"

#include "clsSQLSyntaxEngine.h"

// numero is written only on success, so a rejected code leaves the caller's value alone. " 12 "
// gives 12, while "0", "-3", "2.5" and a number beyond 32 bits are refused.
bool ReglasEstadosServicio::NumeroEstado(const QString& codigo, qint32& numero) {
  bool ok = false;
  const qint32 n = codigo.trimmed().toInt(&ok);
  if (!ok || n <= 0) return false;
  numero = n;
  return true;
}

QString ReglasEstadosServicio::TextoNumeroInvalido() {
  return QStringLiteral("El código del estado debe ser un número entero mayor que cero: los estados se ofrecen en el "
                        "orden de sus números");
}

QString ReglasEstadosServicio::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosEstadoServicio& d, bool nuevo) {
  const QString numero = QString::number(d.idEstado);
  // An explanation left empty is stored as none: the customer's notice
  // then shows its label alone.
  const QString explicacion = d.Explicacion.isEmpty() ? QStringLiteral("NULL") : s.Strg(d.Explicacion);
  if (nuevo)
    return QStringLiteral("INSERT INTO OrdenServiciosStatus (idEstado, Titulo, Explicacion, RequiereNotificarCliente, "
                          "RequiereNotificarDirector) VALUES (") +
           numero + QStringLiteral(", ") + s.Strg(d.Titulo) + QStringLiteral(", ") + explicacion +
           QStringLiteral(", ") + s.Logico(d.RequiereNotificarCliente) + QStringLiteral(", ") +
           s.Logico(d.RequiereNotificarDirector) + QStringLiteral(")");
  // The number appears only in the condition: an update changes a state's texts and flags, never
  // its code.
  return QStringLiteral("UPDATE OrdenServiciosStatus SET Titulo=") + s.Strg(d.Titulo) +
         QStringLiteral(", Explicacion=") + explicacion + QStringLiteral(", RequiereNotificarCliente=") +
         s.Logico(d.RequiereNotificarCliente) + QStringLiteral(", RequiereNotificarDirector=") +
         s.Logico(d.RequiereNotificarDirector) + QStringLiteral(" WHERE idEstado = ") + numero;
}

// Both placeholders take the same state number. The sum counts rows, not distinct orders: one
// order in the state now, with two history rows for it, gives 3. Only zero against more than zero
// is meaningful for deciding on a deletion.
QString ReglasEstadosServicio::ConsultaUso() {
  return QStringLiteral("SELECT (SELECT COUNT(*) FROM OrdenServicios WHERE ServicioAbiertoEstadoActual = ?) + (SELECT "
                        "COUNT(*) FROM OrdenServiciosStatusHistorial WHERE idEstado = ?) AS Usos");
}

QString ReglasEstadosServicio::TextoEnUso() {
  return QStringLiteral("Este estado no se puede eliminar: al menos un servicio lo tiene o lo tuvo, y su historial lo "
                        "nombra. Puede cambiarle el título.");
}
