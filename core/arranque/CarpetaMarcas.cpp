#include "arranque/CarpetaMarcas.h"

#include "sistema/BloqueoSistema.h"
#include "texto/TablaCadenas.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kCadenaCarpetaInsegura = 90710;
constexpr int kCadenaEscribenOtros = 90711;
constexpr int kCadenaOtroDueno = 90712;
constexpr int kCadenaNoEsCarpeta = 90713;
constexpr int kCadenaNoSeCrea = 90714;

QString mensaje(const QString& ruta, int motivo) {
  const TablaCadenas& t = TablaCadenas::zelVuzazir();
  return t.texto(kCadenaCarpetaInsegura).arg(ruta, t.texto(motivo));
}

bool rechazar(QString* salida, const QString& ruta, int motivo) {
  if (salida) *salida = mensaje(ruta, motivo);
  return false;
}
}  // namespace

bool CarpetaMarcas::esSegura(const QString& ruta, QString* motivo) {
  struct stat st {};
  const QByteArray nativa = QFile::encodeName(ruta);
  if (::lstat(nativa.constData(), &st) != 0) return rechazar(motivo, ruta, kCadenaNoSeCrea);
  if (!S_ISDIR(st.st_mode)) return rechazar(motivo, ruta, kCadenaNoEsCarpeta);
  if (st.st_uid != ::geteuid()) return rechazar(motivo, ruta, kCadenaOtroDueno);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return rechazar(motivo, ruta, kCadenaEscribenOtros);
  return true;
}

bool CarpetaMarcas::preparar(QString* error) {
  return esSegura(BloqueoSistema::carpeta(), error);
}
