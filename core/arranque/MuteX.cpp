#include "arranque/MuteX.h"

#include "arranque/CarpetaMarcas.h"
#include "entorno/EntornoVelmora.h"
#include "sistema/BloqueoSistema.h"

#include <QFileInfo>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace {
// The marks live as long as the process unless their task lets them go
// (SoltarMutexAplicacion) or SoltarMarcas does.
std::vector<std::unique_ptr<BloqueoSistema>>& marcas() {
  static std::vector<std::unique_ptr<BloqueoSistema>> lista;
  return lista;
}

QString& error() {
  static QString texto;
  return texto;
}

// The machine's marks folder is looked at again on every call: it may be
// made (or put right) while a program runs. A refusal is told once.
void elegirCarpetaGlobal() {
  static QString dicho;
  QString aviso;
  BloqueoSistema::EstablecerCarpetaGlobal(CarpetaMarcas::carpetaGlobal(&aviso));
  if (!aviso.isEmpty() && aviso != dicho) qWarning("%s", qUtf8Printable(aviso));
  dicho = aviso;
}

bool carpetaUtilizable(bool crear) {
  error().clear();
  elegirCarpetaGlobal();
  QString motivo;
  bool ok = true;
  if (crear) {
    ok = CarpetaMarcas::preparar(&motivo);
  } else if (QFileInfo::exists(EntornoVelmora::carpetaEjecucion())) {
    ok = CarpetaMarcas::esSegura(EntornoVelmora::carpetaEjecucion(), &motivo);
  }
  if (!ok) {
    error() = motivo;
    qWarning("%s", qUtf8Printable(motivo));
  }
  return ok;
}

bool tengo(const QString& nombre) {
  for (const auto& m : marcas())
    if (m->nombre() == nombre && m->tomado()) return true;
  return false;
}

// True when the mark is this process's now (taken or already held).
bool tomar(const QString& nombre) {
  if (tengo(nombre)) return true;
  auto b = std::make_unique<BloqueoSistema>(nombre);
  if (!b->tomar()) return false;
  marcas().push_back(std::move(b));
  return true;
}

void soltar(const QString& nombre) {
  auto& l = marcas();
  for (auto it = l.begin(); it != l.end(); ++it)
    if ((*it)->nombre() == nombre) {
      l.erase(it);
      return;
    }
}
}  // namespace

QString MuteX::NombreBaseMutex(bool conGlobal) {
  const QString base = QStringLiteral("VelmoraSystems-9E2B64A8-EF85-46D1-9561-11A2FF589935");
  return conGlobal ? QStringLiteral("Global\\") + base : base;
}

ParNombresMutex MuteX::NombresMutex(const QString& sufijo) {
  ParNombresMutex n;
  n.local = sufijo.isEmpty() ? NombreBaseMutex(false) : NombreBaseMutex(false) + QLatin1Char('-') + sufijo;
  n.global = QStringLiteral("Global\\") + n.local;
  return n;
}

bool MuteX::ExisteMutexAplicacion(const QString& sufijo, bool global) {
  if (!carpetaUtilizable(false)) return false;
  const ParNombresMutex n = NombresMutex(sufijo);
  if (BloqueoSistema::dueno(n.global)) return true;
  return global && BloqueoSistema::dueno(n.local).has_value();
}

bool MuteX::CrearMutexAplicacion(const QString& sufijo, bool global, bool comprobarExistencia) {
  if (!carpetaUtilizable(true)) return false;
  const ParNombresMutex n = NombresMutex(sufijo);
  if (comprobarExistencia && ExisteMutexAplicacion(sufijo, global)) return false;
  const bool teniaLocal = tengo(n.local);
  if (!tomar(n.local) && comprobarExistencia) return false;
  if (global && !tomar(n.global) && comprobarExistencia) {
    // Someone took the global mark between the look and now: give back the
    // local one only when this call took it.
    if (!teniaLocal) soltar(n.local);
    return false;
  }
  return true;
}

QString MuteX::ultimoError() { return error(); }

void MuteX::SoltarMutexAplicacion(const QString& sufijo) {
  const ParNombresMutex n = NombresMutex(sufijo);
  soltar(n.global);
  soltar(n.local);
}

void MuteX::SoltarMarcas() { marcas().clear(); }
