/*
 * Answers the order operations' questions by opening the program's shared dialogs and turning each
 * reply into a plain result. The yes or no prompts return false when nothing usable was chosen,
 * which lets the caller stop. Dialogs that take a parent get the owner window set here, and the
 * line picker also needs the order's lines, handed over beforehand as a pointer this class does
 * not own.
 */
#include "ordenes/ui/EntornoServiciosQt.h"

#include <QWidget>

#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "nucleo/Core.h"
#include "ordenes/AvisoCorreoServicio.h"
#include "ordenes/ui/AperturaServicioLite.h"
#include "ordenes/ui/frmSeleccionarRenglonServicio.h"
#include "preguntas/PreguntasDocumento.h"
#include "ui/DialogoOpciones.h"

EntornoServiciosQt::EntornoServiciosQt(QWidget* dueno) : dueno_(dueno) {}

bool EntornoServiciosQt::PedirDescripcion(const QString& titulo, QString& texto) {
  // The text passed in is handed to the prompt and then overwritten by the reply, even when that
  // reply is empty and the result is false.
  texto = Core::PedirDescripcion(texto, titulo, 0, dueno_);
  return !texto.isEmpty();
}

bool EntornoServiciosQt::PedirElementoLista(const QString& sql, const QString& titulo, const QString& mensaje,
                                            qint32& clave) {
  QString elegida;
  // A key of 0 or less means no earlier choice and goes to the list as an empty text.
  const QString previa = clave > 0 ? QString::number(clave) : QString();
  if (!Core::PedirElementoLista(sql, elegida, mensaje, previa, false, titulo)) return false;
  bool ok = false;
  // The list replies with text. The caller's key changes only once that text reads as a whole
  // number, so a cancelled or non-numeric pick leaves it as it was.
  const qint32 n = elegida.trimmed().toInt(&ok);
  if (!ok) return false;
  clave = n;
  return true;
}

bool EntornoServiciosQt::SeleccionarRenglonServicio(const std::vector<qint32>& indices, qint32& elegido) {
  if (!renglones_) {
    // Without the window's lines only a single line needs no pick.
    if (indices.size() != 1) return false;
    elegido = indices.front();
    return true;
  }
  return frmSeleccionarRenglonServicio::SeleccionarRenglonServicio(*renglones_, indices, dueno_, elegido);
}

bool EntornoServiciosQt::PedirMonto(const QString& mensaje, Monto& monto) {
  bool porcentaje = false, total = false;
  // The reply lands in a separate variable, so a refused prompt leaves the caller's amount
  // untouched.
  Monto valor;
  if (!PreguntasDocumento().PedirMonto(valor, monto, mensaje, porcentaje, total, false)) return false;
  monto = valor;
  return true;
}

qint32 EntornoServiciosQt::PromptOpciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  // The dialog takes exactly four texts. With two options, value() gives empty texts for the third
  // and fourth, and the count tells how many are real; no options, or more than four, answer 0
  // without asking.
  if (opciones.isEmpty() || opciones.size() > 4) return 0;
  const QString o1 = opciones.value(0), o2 = opciones.value(1), o3 = opciones.value(2), o4 = opciones.value(3);
  return DialogoOpciones::PromptOpciones(ZelC_ConfiguracionesVentana_Touch::SoportaTouch(),
                                         static_cast<qint32>(opciones.size()), predeterminada, titulo, o1, o2, o3, o4);
}

EntornoServiciosQt::ResultadoServicioSimplificado EntornoServiciosQt::AbrirServicioSimplificado(
    const QString& idCliente, const QString& idPaciente, bool nuevo, qint32 idOrden, const QString& servidor,
    QObject* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return {};
  // The cast gives null for a null owner or one that is not a widget, and the window then opens
  // over the stored owner.
  QWidget* ventana = qobject_cast<QWidget*>(dueno);
  return AperturaServicioLite::Abrir(*db, idCliente, idPaciente, nuevo, idOrden, ventana ? ventana : dueno_, nullptr,
                                     servidor);
}

void EntornoServiciosQt::EnviarCorreo(const AvisoCorreoServicio& aviso) {
  CorreoReporte correo;
  correo.tipoDestinatario = 2;  // a customer
  correo.codigoDestinatario = aviso.idCliente;
  correo.asunto = aviso.Asunto;
  correo.parrafos = aviso.Parrafos;
  Servicio<ServiciosCorreoReportes>()->EnviarCorreo(dueno_, correo);
}
