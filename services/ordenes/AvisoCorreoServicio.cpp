/*
 * Builds the notification in one pass: Armar sets the recipient and subject, then appends the
 * paragraphs in the order the customer reads them, sending labelled values through rotulado.
 */
#include "ordenes/AvisoCorreoServicio.h"

namespace {

QString rotulado(const QString& rotulo, const QString& valor) {
  // Escaping comes before joining, so the bold tags added here stay markup while a value such as
  // A<B shows as typed.
  return QStringLiteral("<b>") + rotulo.toHtmlEscaped() + QStringLiteral("</b> ") + valor.toHtmlEscaped();
}

}  // namespace

AvisoCorreoServicio AvisoCorreoServicio::Armar(qint32 idOrden, const QString& idCliente, const QString& idPaciente,
                                                const QString& actor, const QString& titulo,
                                                const QString& explicacion) {
  AvisoCorreoServicio a;
  a.idCliente = idCliente;
  a.Asunto = QStringLiteral("Notificación servicio #") + QString::number(idOrden);
  a.Parrafos << QStringLiteral("Le notificamos que su servicio tiene un nuevo estado:")
             << rotulado(QStringLiteral("Número de servicio: "), QString::number(idOrden));
  // An order without a patient gets no empty labelled line.
  if (!idPaciente.isEmpty()) a.Parrafos << rotulado(actor, idPaciente);
  a.Parrafos << rotulado(QStringLiteral("Nuevo estado: "), titulo)
             << rotulado(QStringLiteral("Explicación: "), explicacion)
             << QStringLiteral(
                    "Los próximos cambios de estado serán notificados por esta via. Cualquier duda puede "
                    "comunicarse con nosotros.");
  return a;
}
