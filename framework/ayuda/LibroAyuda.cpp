#include "ayuda/LibroAyuda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "ayuda/TextosEmergentes.h"
#include "entorno/EntornoVelmora.h"

namespace {
QString g_carpeta;

QString comoBarras(QString ruta) { return ruta.replace(QLatin1Char('\\'), QLatin1Char('/')); }
}  // namespace

const QString LibroAyuda::kPaginaInicial = QStringLiteral("index.html");
const QString LibroAyuda::kPaginaIndice = QStringLiteral("indice.html");
const QString LibroAyuda::kMapaContextos = QStringLiteral("contextos.tsv");
const QString LibroAyuda::kMapaClaves = QStringLiteral("claves.tsv");

QString LibroAyuda::CarpetaAyuda() {
  return g_carpeta.isEmpty() ? EntornoVelmora::carpetaPrograma() + QStringLiteral("/ayuda") : g_carpeta;
}

void LibroAyuda::EstablecerCarpetaAyuda(const QString& carpeta) { g_carpeta = comoBarras(carpeta); }

LibroAyuda::LibroAyuda(const QString& rutaArchivo) {
  const QFileInfo archivo(comoBarras(rutaArchivo));
  carpeta_ = archivo.path() + QLatin1Char('/') + archivo.completeBaseName();
}

bool LibroAyuda::Existe() const { return QFileInfo(carpeta_ + QLatin1Char('/') + kPaginaInicial).isFile(); }

QString LibroAyuda::rutaSegura(const QString& relativa) const {
  const QString r = comoBarras(relativa).trimmed();
  if (r.isEmpty() || r.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(r)) return {};
  const QString limpia = QDir::cleanPath(r);
  if (limpia == QLatin1String("..") || limpia.startsWith(QLatin1String("../"))) return {};
  return carpeta_ + QLatin1Char('/') + limpia;
}

QUrl LibroAyuda::Pagina(const QString& tema) const {
  QString nombre = tema.trimmed();
  QString fragmento;
  const qsizetype almohadilla = nombre.indexOf(QLatin1Char('#'));
  if (almohadilla >= 0) {
    fragmento = nombre.mid(almohadilla + 1);
    nombre.truncate(almohadilla);
  }
  const QString ruta = rutaSegura(nombre);
  if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return {};
  QUrl url = QUrl::fromLocalFile(ruta);
  if (!fragmento.isEmpty()) url.setFragment(fragmento);
  return url;
}

QUrl LibroAyuda::PaginaInicial() const { return Pagina(kPaginaInicial); }

QUrl LibroAyuda::PaginaIndice() const {
  const QUrl indice = Pagina(kPaginaIndice);
  return indice.isEmpty() ? PaginaInicial() : indice;
}

QString LibroAyuda::buscarEnMapa(const QString& mapa, const QString& clave, Qt::CaseSensitivity mayusculas) const {
  QFile f(carpeta_ + QLatin1Char('/') + mapa);
  if (!f.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& crudo : f.readAll().split('\n')) {
    const QString linea = QString::fromUtf8(crudo).trimmed();
    if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    const qsizetype tab = linea.indexOf(QLatin1Char('\t'));
    if (tab < 0) continue;
    if (linea.left(tab).trimmed().compare(clave, mayusculas) == 0) return linea.mid(tab + 1).trimmed();
  }
  return {};
}

QUrl LibroAyuda::PaginaDeContexto(qint32 contexto) const {
  const QString pagina = buscarEnMapa(kMapaContextos, QString::number(contexto), Qt::CaseSensitive);
  return pagina.isEmpty() ? QUrl() : Pagina(pagina);
}

QUrl LibroAyuda::PaginaDeClave(const QString& claves) const {
  for (const QString& clave : claves.split(QLatin1Char(';'))) {
    if (clave.trimmed().isEmpty()) continue;
    const QString pagina = buscarEnMapa(kMapaClaves, clave.trimmed(), Qt::CaseInsensitive);
    if (!pagina.isEmpty()) {
      const QUrl url = Pagina(pagina);
      if (!url.isEmpty()) return url;
    }
  }
  return {};
}

QString LibroAyuda::TextoEmergente(const QString& archivoEmergentes, qint32 id, bool& hayTexto) const {
  hayTexto = false;
  const QString ruta = rutaSegura(archivoEmergentes);
  if (ruta.isEmpty()) return {};
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const auto textos = TextosEmergentes::Leer(f.readAll());
  const auto it = textos.constFind(id);
  if (it == textos.constEnd()) return {};
  hayTexto = true;
  return it.value();
}
