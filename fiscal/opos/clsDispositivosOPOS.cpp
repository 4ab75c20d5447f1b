/*
 * Finds a device's logical name in the registry by class, index and module, has creador_ make the
 * control, and opens, claims, enables and releases it. Result codes pass through interpretar,
 * which turns them into text and hands some on to aviso_. A control goes through open, claim and
 * enable, then disable and release. The diagnostic takes index 0 of the four classes down the same
 * path, without enabling, and collects the text of each step.
 */
#include "opos/clsDispositivosOPOS.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include "archivos/FileTool.h"
#include "eventos/EventosZel.h"
#include "mensajes/ServicioMensajes.h"
#include "opos/CodigosOPOS.h"
#include "opos/FabricaControlesOPOS.h"
#include "opos/IControlOPOS.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "reportes/IAbridorDocumentos.h"
#include "seguridad/Seguridad.h"

namespace {

const QString kSeccion = QStringLiteral("Dispositivos OPOS");
const QString kModuloPropio = QStringLiteral("VELMORA");
const QString kSalto = QStringLiteral("\r\n");
constexpr int kTipoAdvertencia = 2;

// Works on the caller's own string: an empty module is replaced in place, so the caller sees
// afterwards which module was used.
QString modulo(QString& m) {
  if (m.isEmpty()) m = kModuloPropio;
  return m;
}

QString ahora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

QString descripcionClase(int clase) {
  switch (clase) {
    case clsDispositivosOPOS::kVisor:
      return QStringLiteral("Display de Precios");
    case clsDispositivosOPOS::kGaveta:
      return QStringLiteral("Gaveta electrónica");
    case clsDispositivosOPOS::kMSR:
      return QStringLiteral("Lector de Bandas Magnéticas");
    case clsDispositivosOPOS::kScanner:
      return QStringLiteral("Lector de Códigos de Barras");
    default:
      return QStringLiteral("(No definido)");
  }
}

QString comoTexto(bool b) { return b ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

}  // namespace

// Each function left null gets a default here, so the other methods call all three without
// checking them.
clsDispositivosOPOS::clsDispositivosOPOS(Creador creador, Aviso aviso, Pregunta pregunta)
    : creador_(std::move(creador)), aviso_(std::move(aviso)), pregunta_(std::move(pregunta)) {
  if (!creador_) {
    // std::function needs a copyable callable, so the factory is held by a shared_ptr; the
    // lambda's copy also keeps it alive as long as creador_.
    auto fabrica = std::make_shared<FabricaControlesOPOS>();
    creador_ = [fabrica](const QString& clase, QString* error) { return fabrica->Crear(clase, error); };
  }
  if (!aviso_)
    aviso_ = [](const QString& texto) {
      EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), kTipoAdvertencia, texto);
    };
  if (!pregunta_)
    pregunta_ = [](const QString& texto, int estilo, const QString& titulo) {
      return ServicioMensajes::MsgBox(texto, estilo, titulo);
    };
}

// Builds the key that reading and writing share: class 2, index 0 and module "VELMORA" give "Disp
// VELMORA 2 0". The two blanks after "Disp" are part of the key; changing them would lose the
// names already stored.
QString clsDispositivosOPOS::NombreValor(int ClaseDispositivo, int Indice, const QString& modulo) {
  return QStringLiteral("Disp  ") + modulo + u' ' + QString::number(ClaseDispositivo) + u' ' +
         QString::number(Indice);
}

// A missing value reads as the empty default and so counts as undefined. The blank test works on a
// trimmed copy; Nombre itself comes back as stored.
bool clsDispositivosOPOS::DefinidoOPOS(int ClaseDispositivo, QString& Nombre, int Indice,
                                       QString& mNombreModulo) const {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, NombreValor(ClaseDispositivo, Indice, modulo(mNombreModulo)),
                                            v, eCadena, QString());
  Nombre = v.toString();
  return !Nombre.trimmed().isEmpty();
}

bool clsDispositivosOPOS::DefinirOPOS(int ClaseDispositivo, const QString& Nombre, int Indice,
                                      QString& mNombreModulo) {
  return ZelC_FuncionesRegistro::Registro_SetValor(
      FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado, kSeccion,
      NombreValor(ClaseDispositivo, Indice, modulo(mNombreModulo)), Nombre, eCadena);
}

// An empty result marks an unknown class, and OPOS_Dispositivo relies on it to stop before
// touching the registry.
QString clsDispositivosOPOS::NombreClaseDispositivo(int ClaseDispositivo) {
  switch (ClaseDispositivo) {
    case kVisor:
      return QStringLiteral("OPOS.LineDisplay");
    case kGaveta:
      return QStringLiteral("OPOS.CashDrawer");
    case kMSR:
      return QStringLiteral("OPOS.MSR");
    case kScanner:
      return QStringLiteral("OPOS.Scanner");
    default:
      return {};
  }
}

// The text is filled in on success as well, which lets the diagnostic print the outcome of a step
// that worked.
bool clsDispositivosOPOS::interpretar(int codigo, QString& texto) const {
  texto = CodigosOPOS::Texto(codigo);
  if (CodigosOPOS::SeRegistra(codigo)) aviso_(QStringLiteral("Mensaje de error del controlador OPOS: ") + texto);
  return codigo == CodigosOPOS::kExito;
}

// Claims first and enables second, and only if asked. With Habilitar the result is the control's
// own DeviceEnabled() after the attempt, since the setter returns nothing. When enabling fails the
// claim is left in place, so the caller has to release it, as PuertoOPOS does. A null control is
// reported with the text for a closed device.
bool clsDispositivosOPOS::OPOS_Reservar(IControlOPOS* Objeto, QString& mensajeError, bool Habilitar) {
  if (!Objeto) {
    mensajeError = CodigosOPOS::Texto(CodigosOPOS::kCerrado);
    return false;
  }
  if (!interpretar(Objeto->ClaimDevice(kEsperaReservaMs), mensajeError)) return false;
  if (!Habilitar) return true;
  Objeto->setDeviceEnabled(true);
  return Objeto->DeviceEnabled();
}

// Disabling has to come before the release, while the device is still claimed. The result is the
// claim state read back afterwards, not the code of ReleaseDevice(). A null or unclaimed control
// counts as released, so repeated calls do no harm.
bool clsDispositivosOPOS::OPOS_Liberar(IControlOPOS* Objeto, bool Deshabilitar) {
  if (!Objeto) return true;
  if (Objeto->Claimed()) {
    if (Deshabilitar && Objeto->DeviceEnabled()) Objeto->setDeviceEnabled(false);
    Objeto->ReleaseDevice();
  }
  return !Objeto->Claimed();
}

// Returns null for an unknown class, an undefined name, a control that cannot be made or one that
// does not open. The first two are silent, as a workstation without the device is a normal case; a
// failed creation sends a warning, and a failed opening sends one only for codes that are logged.
// With Abrir false the caller gets the control unopened.
std::unique_ptr<IControlOPOS> clsDispositivosOPOS::OPOS_Dispositivo(int ClaseDispositivo, bool Abrir, int Indice,
                                                                    QString& mNombreModulo) {
  const QString clase = NombreClaseDispositivo(ClaseDispositivo);
  if (clase.isEmpty()) return nullptr;
  QString nombre;
  if (!DefinidoOPOS(ClaseDispositivo, nombre, Indice, mNombreModulo)) return nullptr;
  QString error;
  std::unique_ptr<IControlOPOS> objeto = creador_(clase, &error);
  if (!objeto) {
    aviso_(QStringLiteral("Error al intentar crear objeto de control opos ") + clase + QStringLiteral(": ") + error);
    return nullptr;
  }
  if (!Abrir) return objeto;
  QString texto;
  // On failure the unique_ptr destroys the control on the way out, so the caller does not receive
  // one that is not open.
  if (!interpretar(objeto->Open(nombre), texto)) return nullptr;
  return objeto;
}

// Writes one class's section and stops at the first step that makes the rest pointless: no name,
// no control, or no opening. A failed claim does not stop it, so the section still reports the
// claim state and the closing.
QString clsDispositivosOPOS::diagnosticoClase(int clase, int indice, const QString& mod) {
  // DefinidoOPOS and OPOS_Dispositivo take the module by non-const reference, hence a local copy.
  QString m = mod;
  QString t = QStringLiteral("Clase dispositivo: ") + descripcionClase(clase) + QStringLiteral(". Modulo: ") + m +
              QStringLiteral(". Indice: ") + QString::number(indice) + kSalto;
  const QString producto = Seguridad::NombreProducto();
  QString nombre;
  if (!DefinidoOPOS(clase, nombre, indice, m)) {
    t += QStringLiteral("Dispositivo no definido en ") + producto + kSalto +
         QStringLiteral("Favor configure el identificador del dispositivo en la pantalla de opciones de ") +
         producto + u'.';
    return kSalto + kSalto + t + kSalto + kSalto;
  }
  t += QStringLiteral("El identificador del dispositivo es: ") + nombre;
  // Asked for unopened so that Open() runs below, where its result text can go into the report;
  // OPOS_Dispositivo would return just null.
  std::unique_ptr<IControlOPOS> o = OPOS_Dispositivo(clase, false, indice, m);
  if (!o) {
    t += kSalto + QStringLiteral("El objeto de control no está instalado en el sistema. Favor instale el objeto de control.");
    return kSalto + kSalto + t + kSalto + kSalto;
  }
  t += kSalto + QStringLiteral("Objeto de control detectado: ") + o->ControlObjectDescription();
  QString texto;
  const bool abre = interpretar(o->Open(nombre), texto);
  t += kSalto + QStringLiteral("Apertura del dispositivo: ") + texto;
  if (abre) {
    t += kSalto + QStringLiteral("Descripcion del Driver: ") + o->ServiceObjectDescription();
    interpretar(o->ClaimDevice(kEsperaReservaMs), texto);
    t += kSalto + QStringLiteral("Reservar dispositivo (") + QString::number(kEsperaReservaMs) +
         QStringLiteral("ms): ") + texto;
    t += kSalto + QStringLiteral("Dispositivo actualmente reservado: ") + comoTexto(o->Claimed());
    // The claim is given up before Close(), and the state is printed again to show whether the
    // release took effect.
    if (o->Claimed()) {
      interpretar(o->ReleaseDevice(), texto);
      t += kSalto + QStringLiteral("Liberar Reserva de Dispositivo: ") + texto;
      t += kSalto + QStringLiteral("Dispositivo actualmente reservado: ") + comoTexto(o->Claimed());
    }
    interpretar(o->Close(), texto);
    t += kSalto + QStringLiteral("Cerrar dispositivo: ") + texto;
  }
  return kSalto + kSalto + t + kSalto + kSalto;
}

QString clsDispositivosOPOS::TextoDiagnostico() {
  QString t = QStringLiteral("DIAGNOSTICO DISPOSITIVOS OPOS ") + ahora();
  // The loop counts from kVisor to kScanner, so the class constants must stay consecutive; a new
  // class outside that range would be left out.
  for (int clase = kVisor; clase <= kScanner; ++clase) t += diagnosticoClase(clase, 0, kModuloPropio);
  t += QStringLiteral("FIN DE DIAGNOSTICO DISPOSITIVOS OPOS ") + ahora() + kSalto + kSalto;
  return t;
}

QString clsDispositivosOPOS::RutaDiagnostico() {
  FileTool f;
  return f.Ruta_CalificarRuta(f.Ruta_MisDocumentos()) + Seguridad::NombreProducto() +
         QStringLiteral("_OPOSDiag.txt");
}

// Makes the folder, writes the report and then asks. The path is returned whatever the user
// answers.
QString clsDispositivosOPOS::RealizarDignostico() {
  const QString ruta = RutaDiagnostico();
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  FileTool().Archivo_EscribirString(TextoDiagnostico(), ruta, true);
  const QString producto = Seguridad::NombreProducto();
  const int r = pregunta_(QStringLiteral("Diagnostico guardado en el archivo: ") + kSalto + ruta + kSalto + kSalto +
                              QStringLiteral("¿Desea abrirlo?"),
                          vb::Question | vb::YesNo, producto);
  // The file is opened only after a Yes. The same pregunta_ shows the failure notice, and its
  // answer is ignored.
  if (r == vb::Yes && !RegistroServicios::obtener<IAbridorDocumentos>()->Abrir(ruta))
    pregunta_(QStringLiteral("No se pudo abrir el archivo ") + ruta, vb::Exclamation, QStringLiteral("Error"));
  return ruta;
}
