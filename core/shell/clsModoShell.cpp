#include "shell/clsModoShell.h"

#include <functional>

#include "archivos/FileTool.h"
#include "clsDB.h"
#include "entorno/EntornoVelmora.h"
#include "errores/ErrorVB.h"
#include "errores/ErroresZel.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/cRegistry.h"
#include "FabricaModoDedicado.h"
#include "shell/IApagadoEquipo.h"
#include "shell/ZelC_TemasWindows.h"

const QString clsModoShell::kClaveWinlogon = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon");
const QString clsModoShell::kClavePoliticas =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System");
const QString clsModoShell::kNombreLanzador = QStringLiteral("VelmoraShell");

namespace {
const QString kValorShell = QStringLiteral("Shell");
const QString kValorTaskMgr = QStringLiteral("DisableTaskMgr");

cRegistry registro(const QString& clave, const QString& valor) {
  cRegistry r;
  r.setClassKey(HKEY_CURRENT_USER);
  r.setSectionKey(clave);
  r.setValueKey(valor);
  return r;
}

// A registry step that fails is reported once and the others still run.
void paso(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErrorVB& e) {
    ErroresZel::MostrarERRExt(e.numero(), QStringLiteral("Error"));
  }
}

// Removing a value that is already gone is no failure.
void borrar(const QString& clave, const QString& valor) {
  cRegistry r = registro(clave, valor);
  r.setDefault(QVariant());
  if (!r.Value().isValid()) return;
  r.DeleteValue();
}
}  // namespace

clsModoShell::clsModoShell(clsDB* db, const QString& producto, bool enEntornoDesarrollo,
                           const QString& carpetaPrograma)
    : db_(db),
      producto_(producto),
      enEntornoDesarrollo_(enEntornoDesarrollo),
      carpetaPrograma_(carpetaPrograma.isEmpty() ? EntornoVelmora::carpetaPrograma() : carpetaPrograma) {
  shellDedicado_ = QStringLiteral("\"") + FileTool().Ruta_CalificarRuta(carpetaPrograma_) + kNombreLanzador +
                   QStringLiteral("\"");
  LeerEstado(false);
}

void clsModoShell::LeerEstado(bool avisar) {
  configurado_ = false;
  QString valor;
  try {
    cRegistry r = registro(kClaveWinlogon, kValorShell);
    r.setDefault(QString());
    valor = r.Value().toString();
    configurado_ = !valor.isEmpty();
  } catch (const ErrorVB&) {
    configurado_ = false;
  }
  if (configurado_) {
    shellReescrito_ = !valor.contains(kNombreLanzador, Qt::CaseInsensitive);
    if (shellReescrito_) RegistrarShell();
  }
  if (avisar) {
    ServicioMensajes::MsgBox(QStringLiteral("Modo dedicado ") +
                                 (configurado_ ? QStringLiteral("activado") : QStringLiteral("desactivado")) +
                                 QStringLiteral("\n\nPara que los cambios surtan efecto debe cerrar ") + producto_ +
                                 QStringLiteral(" o reiniciar Windows"),
                             vb::OKOnly | vb::Information, producto_);
  }
}

void clsModoShell::RegistrarShell() {
  paso([this] {
    cRegistry r = registro(kClaveWinlogon, kValorShell);
    r.setValueType(REG_SZ);
    r.setValue(shellDedicado_);
  });
  paso([] {
    cRegistry r = registro(kClavePoliticas, kValorTaskMgr);
    r.setValueType(REG_DWORD);
    r.setValue(1);
  });
}

void clsModoShell::Activar() {
  RegistrarShell();
  LeerEstado(true);
}

void clsModoShell::Desactivar() {
  paso([] { borrar(kClaveWinlogon, kValorShell); });
  paso([] { borrar(kClavePoliticas, kValorTaskMgr); });
  LeerEstado(true);
}

bool clsModoShell::Toggle() {
  const bool antes = configurado_;
  if (antes)
    Desactivar();
  else
    Activar();
  return configurado_ != antes;
}

bool clsModoShell::EstablecerWallPaper(const QString& ruta) {
  if (!db_ || !db_->Set_Variable(kVariableWallPaper, 0, ruta, 0)) return false;
  if (configurado_ || enEntornoDesarrollo_) RefrescarWallPaper();
  return true;
}

QString clsModoShell::ArchivoWallPaper() {
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  if (!db_ || !db_->Get_Variable(kVariableWallPaper, tipo, texto, largo)) return {};
  return texto;
}

void clsModoShell::RefrescarWallPaper() {
  const QString archivo = ArchivoWallPaper();
  if (!archivo.isEmpty()) ZelC_TemasWindows::EstablecerImagenFondo(archivo, carpetaPrograma_);
}

void clsModoShell::ApagarAlTerminar(bool apagarAlSalir, bool enEntornoDesarrollo, const QString& producto) {
  if (!apagarAlSalir) return;
  if (enEntornoDesarrollo) {
    ServicioMensajes::MsgBox(QStringLiteral("Windows Apagandose"), vb::OKOnly, producto);
    return;
  }
  Servicio<IApagadoEquipo>()->Apagar();
}

void clsModoShell::InstalarEnOpciones(const QString& producto, bool enEntornoDesarrollo) {
  RegistroServicios::Instalar<FabricaModoDedicado>(std::make_shared<FabricaModoDedicado>(
      [producto, enEntornoDesarrollo](clsDB* db) -> std::unique_ptr<IModoDedicado> {
        return std::make_unique<clsModoShell>(db, producto, enEntornoDesarrollo);
      }));
}
