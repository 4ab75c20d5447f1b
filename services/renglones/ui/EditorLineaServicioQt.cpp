/*
 * Turns a caller's preparation into a preset line editor, runs it modally and hands back the
 * accepted line. A new line and an existing one take different presetting paths, which meet again
 * just before the window shows. The result travels through the output argument, and the boolean
 * tells whether it was written. The note prompt follows the same convention.
 */
#include "renglones/ui/EditorLineaServicioQt.h"

#include <QComboBox>
#include <QWidget>

#include "RegistroServicios.h"
#include "SeleccionItemBotonera.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/frmAgregarServicio.h"

EditorLineaServicioQt::EditorLineaServicioQt(FabricaMotor fabrica, AlMostrar alMostrar)
    : fabrica_(std::move(fabrica)), alMostrar_(std::move(alMostrar)) {}

void EditorLineaServicioQt::Instalar() {
  RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<EditorLineaServicioQt>());
}

bool EditorLineaServicioQt::Editar(const Preparacion& p, typeLineaServicio& aceptado) {
  if (!p.Db) return false;
  QWidget* padre = qobject_cast<QWidget*>(p.Padre);
  // Without a factory the engine goes in as null, which stands for the running application's own.
  frmAgregarServicio f(*p.Db, padre, fabrica_ ? fabrica_(*p.Db) : nullptr);
  f.ClientePacientePrecargar = p.ClientePacientePrecargar;
  f.QuitarPBItem = p.QuitarPBItem;
  // The flag is only cleared here; when a plan is permitted, the window's own setting stands.
  if (!p.PermitirFinanciamiento) f.PermitirFinanciamiento = false;
  if (p.ParaAgregar) {
    f.PredeterminarPrecio = p.PredeterminarPrecio;
    f.PrecioPredeterminado = p.PrecioPredeterminado;
    f.FijarImpuesto = p.FijarImpuesto;
    f.ExentoFijado = p.ExentoFijado;
    f.ClaseIFijada = p.ClaseIFijada;
    f.PacientePacientePrecargar = p.PacientePacientePrecargar;
    f.QuitarPBPaciente = p.QuitarPBPaciente;
    // The price, tax and patient presets are already in place when this runs, while the server and
    // item are set after it. Keep both sides of that order.
    f.Limpiar();
    f.ServidorPredeterminadoPrecargar = p.ServidorPredeterminadoPrecargar;
    f.idItemAgregar = p.idItemAgregar;
    if (p.PrecargarRenglon) {
      f.CargarRenglon(p.Renglon, true);
    } else {
      f.TipoRenglonServicio(p.TipoRenglonServicio);
      // A workstation that picks its services by touch picks the item
      // before the window shows; nothing picked, no window.
      if (f.Motor().Entorno().SrvMenuBoard() && f.idItemAgregar.isEmpty()) {
        const QString codigo = Servicio<SeleccionItemBotonera>()->SeleccionarItemBotonera(
            p.TipoRenglonServicio == typeLineaServicio::kServicios, padre);
        if (codigo.isEmpty()) return false;
        // The picked code has to be in the combo first, because the call that enters it takes no
        // argument.
        f.cmbItem()->setEditText(codigo);
        f.TeclaEnterItem();
      }
    }
  } else {
    f.bCambiarCodigo()->show();
    f.CargarRenglon(p.Renglon, false);
  }
  f.CentrarEnOwner(padre);
  if (alMostrar_) alMostrar_(f);
  f.exec();
  // On a cancelled edit the caller's line stays as it was.
  if (!f.SeAcepto) return false;
  aceptado = f.renglonActual();
  return true;
}

bool EditorLineaServicioQt::PedirAnotacion(QObject* padre, qint32 maximo, QString& texto) {
  bool modificado = false;
  const QString t = frmPromptDescripcion::PedirDescripcion(QString(), clsRenglonServicio::TextoTituloAnotacion(),
                                                           maximo, qobject_cast<QWidget*>(padre), false, &modificado);
  if (t.isEmpty()) return false;
  // Cut here as well, so the caller gets at most maximo characters whatever the prompt returned.
  texto = t.left(maximo);
  return true;
}
