/*
 * Composes the texts that describe a service line and obtains a descriptor text from a form. The
 * line texts build on one another: the sale line's text passes the order's patient to the actor
 * text, which takes the servers from the personnel text in its bare form. The item label is read
 * from the database instead. Of the two descriptor requests, the shorter looks up the registered
 * form and hands it to the other, which does the work.
 */
#include "ordenes/DescripcionesServicio.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "renglones/IDescriptorServicio.h"
#include "seguridad/Seguridad.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
}

QString DescripcionesServicio::DescripcionPersonalAsignado(const typeLineaServicio& Linea, bool NoAgregarCRLF,
                                                           bool SinDescripcionAlterna) {
  QString r;
  const qsizetype n = Linea.Servidores.size();
  if (n > 0) {
    if (!NoAgregarCRLF) r = QStringLiteral("Personal Asignado: ");
    for (qsizetype i = 0; i < n; ++i) {
      if (i > 0) r += QStringLiteral(", ");
      // Roles is matched to Servidores by position. When it is the shorter list, the server is
      // still named, with empty brackets: "S1 ()".
      const QString rol = i < Linea.Roles.size() ? Linea.Roles.at(i) : QString();
      r += Linea.Servidores.at(i) + QStringLiteral(" (") + rol + u')';
    }
    r += u'.';
    if (!NoAgregarCRLF) r += kCRLF;
  }
  if (!SinDescripcionAlterna && Linea.TieneDescripcionAlterna) r += Linea.DescripcionAlterna;
  return r;
}

QString DescripcionesServicio::DescripcionServicioActor(const typeLineaServicio& Linea, const QString& Paciente,
                                                        const QString& actor) {
  QString parte;
  // Each piece brings its own leading line break, so the result can be appended directly to a
  // description. With neither patient known, the actor label is left out too.
  if (!Paciente.isEmpty())
    parte = kCRLF + actor + u' ' + Paciente;
  else if (!Linea.idPaciente.isEmpty())
    parte = kCRLF + actor + u' ' + Linea.idPaciente;
  // With both flags set the text has no heading, line break or alternate description, so it is
  // empty exactly when the line has no servers, and "Por: " is then omitted.
  const QString personal = DescripcionPersonalAsignado(Linea, true, true);
  if (personal.isEmpty()) return parte;
  return parte + kCRLF + QStringLiteral("Por: ") + personal;
}

QString DescripcionesServicio::DescripcionRenglonServicio(const typeDatosServicio& Orden,
                                                          const typeLineaServicio& Linea, const QString& actor) {
  return DescripcionServicioActor(Linea, Orden.idPaciente, actor);
}

QString DescripcionesServicio::DescripcionItemServicio(clsDB& db, qint32 IdOrden, const QString& PorDefecto) {
  clsRecordset rs;
  // The first service line by its key, so that a label always names the
  // same item.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT I.Descripcion FROM OrdenServiciosDetalle D INNER JOIN Items I ON "
                                      "I.idItem = D.idItem WHERE D.idOrden = ? AND D.Tipo = 0 ORDER BY "
                                      "D.idOrdenServicioDetalle"),
                       {IdOrden}, {.avisarError = false}) ||
      rs.Eof())
    return PorDefecto;
  return rs.Texto(QStringLiteral("Descripcion"));
}

bool DescripcionesServicio::PedirDescriptorServicio(const QString& IdMascara, QString& Resultado,
                                                    QString& Aux01String, QObject* FPadre) {
  return PedirDescriptorServicio(*Servicio<IDescriptorServicio>(), IdMascara, Resultado, Aux01String, FPadre);
}

bool DescripcionesServicio::PedirDescriptorServicio(IDescriptorServicio& descriptor, const QString& IdMascara,
                                                    QString& Resultado, QString& Aux01String, QObject* FPadre) {
  // Both outputs are emptied before IdMascara is used, so the mask must not be the same string
  // object as either of them.
  Resultado.clear();
  Aux01String.clear();
  if (!descriptor.Disponible()) {
    ServicioMensajes::MsgBox(IDescriptorServicio::TextoNoDisponible(), vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  // The form writes into local texts, copied out only on acceptance. Whatever a cancelled form
  // left in them does not reach the caller.
  QString texto, auxiliar;
  if (!descriptor.PedirDescriptorServicio(FPadre, IdMascara, texto, auxiliar)) return false;
  Resultado = texto;
  Aux01String = auxiliar;
  return true;
}
