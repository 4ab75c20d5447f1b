/*
 * Chooses and checks the folders that hold the program's marks. carpetaGlobal() prefers the
 * machine-wide folder when its type, owner, group and mode are exact and this user can work in it,
 * and otherwise falls back to the user's own run folder. esSegura() applies a different test, for
 * a folder private to the current user. Both checks report a refusal through the same message
 * table.
 */
#include "arranque/CarpetaMarcas.h"

#include "entorno/EntornoVelmora.h"
#include "sistema/BloqueoSistema.h"
#include "texto/TablaCadenas.h"

#include <QFile>

#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kCadenaCarpetaInsegura = 90710;
constexpr int kCadenaEscribenOtros = 90711;
constexpr int kCadenaOtroDueno = 90712;
constexpr int kCadenaNoEsCarpeta = 90713;
constexpr int kCadenaNoSeCrea = 90714;
constexpr int kCadenaDuenoGrupo = 90715;
constexpr int kCadenaPermisos = 90716;

struct Maquina {
  QString ruta;
  uid_t dueno = 0;
  gid_t grupo = 0;
};

// While this holds a value, maquina() returns it without looking up the group.
std::optional<Maquina>& sustituta() {
  static std::optional<Maquina> m;
  return m;
}

// The folder, owner and group in force; no group velmora on this machine
// means the program is not installed here.
std::optional<Maquina> maquina() {
  if (sustituta()) return sustituta();
  const group* g = ::getgrnam(CarpetaMarcas::kGrupo.toLatin1().constData());
  if (!g) return std::nullopt;
  return Maquina{CarpetaMarcas::kCarpetaMaquina, 0, g->gr_gid};
}

// Both values go in with one arg call, so a path that itself contains "%2" is left intact.
QString mensaje(const QString& ruta, int motivo) {
  const TablaCadenas& t = TablaCadenas::zelVuzazir();
  return t.texto(kCadenaCarpetaInsegura).arg(ruta, t.texto(motivo));
}

// The text is optional, and the constant false lets each check refuse in a single return.
bool rechazar(QString* salida, const QString& ruta, int motivo) {
  if (salida) *salida = mensaje(ruta, motivo);
  return false;
}
}  // namespace

const QString CarpetaMarcas::kCarpetaMaquina = QStringLiteral("/run/velmora");
const QString CarpetaMarcas::kGrupo = QStringLiteral("velmora");

bool CarpetaMarcas::esSegura(const QString& ruta, QString* motivo) {
  struct stat st {};
  const QByteArray nativa = QFile::encodeName(ruta);
  if (::lstat(nativa.constData(), &st) != 0) return rechazar(motivo, ruta, kCadenaNoSeCrea);
  // lstat does not follow links, so a symbolic link is refused here even when it leads to a good
  // folder.
  if (!S_ISDIR(st.st_mode)) return rechazar(motivo, ruta, kCadenaNoEsCarpeta);
  if (st.st_uid != ::geteuid()) return rechazar(motivo, ruta, kCadenaOtroDueno);
  // Mode 0755 passes, since others may read; 0775 fails on the group's write bit.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return rechazar(motivo, ruta, kCadenaEscribenOtros);
  return true;
}

bool CarpetaMarcas::preparar(QString* error) {
  return esSegura(BloqueoSistema::carpeta(), error);
}

bool CarpetaMarcas::esCarpetaMaquina(const QString& ruta, uid_t dueno, gid_t grupo, QString* motivo) {
  struct stat st {};
  const QByteArray nativa = QFile::encodeName(ruta);
  if (::lstat(nativa.constData(), &st) != 0) return rechazar(motivo, ruta, kCadenaNoSeCrea);
  if (!S_ISDIR(st.st_mode)) return rechazar(motivo, ruta, kCadenaNoEsCarpeta);
  if (st.st_uid != dueno || st.st_gid != grupo) return rechazar(motivo, ruta, kCadenaDuenoGrupo);
  // The mode must match exactly: full access for owner and group, none for others, plus the
  // set-group bit that makes new files take the folder's group. Both 0770 and 02775 are refused.
  if ((st.st_mode & 07777) != 02770) return rechazar(motivo, ruta, kCadenaPermisos);
  return true;
}

QString CarpetaMarcas::carpetaGlobal(QString* aviso) {
  // Cleared first, so text remains only when the machine folder exists but fails its check; the
  // other fallbacks are silent.
  if (aviso) aviso->clear();
  const QString propia = EntornoVelmora::carpetaEjecucion();
  const std::optional<Maquina> m = maquina();
  if (!m || !QFile::exists(m->ruta)) return propia;
  if (!esCarpetaMaquina(m->ruta, m->dueno, m->grupo, aviso)) return propia;
  // A user outside the group cannot even look inside.
  if (::access(QFile::encodeName(m->ruta).constData(), R_OK | W_OK | X_OK) != 0) return propia;
  return m->ruta;
}

// An empty path removes the substitute and brings back the standard folder and group.
void CarpetaMarcas::EstablecerCarpetaMaquina(const QString& ruta, uid_t dueno, gid_t grupo) {
  if (ruta.isEmpty())
    sustituta().reset();
  else
    sustituta() = Maquina{ruta, dueno, grupo};
}
