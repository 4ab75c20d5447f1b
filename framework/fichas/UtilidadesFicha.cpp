/*
 * Gives cards and lists a delete question, an amount formatter and a check for codes already
 * stored. The question and the check speak to the user through ServicioMensajes; the check asks
 * the database first and shows its own message only for a code it found.
 */
#include "fichas/UtilidadesFicha.h"

#include "RestriccionesSQL.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

bool UtilidadesFicha::ConfirmarEliminar() {
  return ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  TextosFichas::producto()) == vb::Yes;
}

QString UtilidadesFicha::FormatearMonto(const Monto& monto, bool Negar, bool Porcentaje,
                                        const QString& mascaraMoneda) {
  // A percentage returns here, so Negar and mascaraMoneda have no effect on it.
  if (Porcentaje) return FormatoValores::formatear(monto, QStringLiteral("Percent"));
  return FormatoValores::formatear(Negar ? -monto : monto, mascaraMoneda);
}

bool UtilidadesFicha::CodigoTomado(clsDB& db, const QString& tabla, const QString& campoClave, const QString& codigo,
                                   const QString& titulo) {
  bool exito = false;
  const bool existe = db.HayRegistrosSQL(QStringLiteral("SELECT ") + campoClave + QStringLiteral(" FROM ") + tabla +
                                             QStringLiteral(" WHERE ") + campoClave + QStringLiteral(" = ") +
                                             db.Sintaxis().Strg(codigo.trimmed(), false),
                                         &exito);
  // A failed query counts as taken, so a caller that stores only on false does not go ahead on an
  // unanswered question.
  if (!exito) return true;
  if (existe) ServicioMensajes::MsgBox(RestriccionesSQL::kTextoYaExiste, vb::Exclamation, titulo);
  return existe;
}
