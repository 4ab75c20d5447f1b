#include "archivos/FileTool.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cifrado/clsMD5File.h"
#include "archivos/ErroresArchivo.h"
#include "archivos/TablaArchivos.h"
#include "entorno/EntornoVelmora.h"
#include "entorno/RegionalVelmora.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/Win1252.h"

const QString FileTool::kCompaniaPredeterminada = QStringLiteral("Velmora Systems");
const QString FileTool::kProductoPredeterminado = QStringLiteral("Velmora");

namespace {

constexpr int kNumeroArchivoInexistente = -999999999;
constexpr int kIntentosNombreTemporal = 100;

bool esSeparador(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

int ultimoSeparador(const QString& s) {
  for (qsizetype i = s.size() - 1; i >= 0; --i)
    if (esSeparador(s[i])) return static_cast<int>(i);
  return -1;
}

// Only blanks, as the callers' texts are trimmed everywhere else.
QString sinBlancos(const QString& s) {
  qsizetype ini = 0, fin = s.size();
  while (ini < fin && s[ini] == QLatin1Char(' ')) ++ini;
  while (fin > ini && s[fin - 1] == QLatin1Char(' ')) --fin;
  return s.mid(ini, fin - ini);
}

QString cortarEnNulo(const QString& s) {
  const qsizetype n = s.indexOf(QChar(0));
  return n < 0 ? s : s.left(n);
}

// Paths built by older callers may still use "\"; on this system it is
// always meant as a separator.
QString nativa(const QString& ruta) {
  QString r = ruta;
  r.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return r;
}

QString calificar(const QString& s) {
  return !s.isEmpty() && esSeparador(s.back()) ? s : s + QLatin1Char('/');
}

bool esUnc(const QString& s) {
  if (s.size() < 3 || !esSeparador(s[0]) || !esSeparador(s[1])) return false;
  if (s[2] == QLatin1Char('?'))
    return s.size() > 8 && esSeparador(s[3]) && s.mid(4, 3).compare(QLatin1String("UNC"), Qt::CaseInsensitive) == 0 &&
           esSeparador(s[7]) && !esSeparador(s[8]);
  return !esSeparador(s[2]);
}

bool esUnidad(const QString& s) {
  return s.size() >= 2 && s[1] == QLatin1Char(':') && s[0].isLetter() && s[0].unicode() < 128;
}

// Length of the root of a path (drive, UNC server and share, or "/"); -1
// when the path is relative.
int largoRaiz(const QString& s) {
  if (s.size() >= 2 && esSeparador(s[0]) && esSeparador(s[1])) {
    qsizetype i = 2;
    while (i < s.size() && !esSeparador(s[i])) ++i;  // server
    if (i < s.size()) ++i;
    while (i < s.size() && !esSeparador(s[i])) ++i;  // share
    return static_cast<int>(i);
  }
  if (esUnidad(s)) return s.size() >= 3 && esSeparador(s[2]) ? 3 : 2;
  if (!s.isEmpty() && esSeparador(s[0])) return 1;
  return -1;
}

// The extension as the Windows shell finds it: from the last dot of the last
// element; a blank after that dot means there is none.
qsizetype inicioExtension(const QString& s) {
  qsizetype punto = -1;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (esSeparador(s[i]) || s[i] == QLatin1Char(' '))
      punto = -1;
    else if (s[i] == QLatin1Char('.'))
      punto = i;
  }
  return punto;
}

bool tieneComodines(const QString& s) {
  return s.contains(QLatin1Char('*')) || s.contains(QLatin1Char('?'));
}

// The entries matching a name whose last element holds "*" or "?", in the
// order of the folder's listing; the match ignores case.
QStringList coincidencias(const QString& patron) {
  const int sep = ultimoSeparador(patron);
  const QString carpeta = sep < 0 ? QStringLiteral(".") : (sep == 0 ? QStringLiteral("/") : patron.left(sep));
  const QString nombre = patron.mid(sep + 1);
  if (tieneComodines(carpeta)) return {};
  QDir d(carpeta);
  const QStringList l = d.entryList(QStringList{nombre}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
  QStringList completas;
  for (const QString& e : l) completas << d.filePath(e);
  return completas;
}

void mostrarError(int numero) {
  ServicioMensajes::MsgBox(errores_archivo::descripcion(numero), vb::OKOnly | vb::Exclamation,
                           QStringLiteral("Error"));
}

// The permissions a newly created file gets under this process's umask.
QFileDevice::Permissions permisosNuevos() {
  unsigned mascara = 022;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char linea[256];
    while (std::fgets(linea, sizeof linea, f))
      if (std::sscanf(linea, "Umask: %o", &mascara) == 1) break;
    std::fclose(f);
  }
  const unsigned modo = 0666u & ~mascara;
  QFileDevice::Permissions p;
  if (modo & 0400) p |= QFileDevice::ReadOwner;
  if (modo & 0200) p |= QFileDevice::WriteOwner;
  if (modo & 0040) p |= QFileDevice::ReadGroup;
  if (modo & 0020) p |= QFileDevice::WriteGroup;
  if (modo & 0004) p |= QFileDevice::ReadOther;
  if (modo & 0002) p |= QFileDevice::WriteOther;
  return p;
}

// Short date and long time of the regional settings, without a time zone.
QString fechaHoraGeneral(const QDateTime& momento) {
  const QLocale loc = RegionalVelmora::locale();
  QString formatoHora = loc.timeFormat(QLocale::LongFormat);
  static const QRegularExpression zona(QStringLiteral("\\s*\\(?t+\\)?"));
  formatoHora = formatoHora.remove(zona).trimmed();
  return loc.toString(momento.date(), QLocale::ShortFormat) + QLatin1Char(' ') + loc.toString(momento.time(), formatoHora);
}

QString nombreAleatorio(const QString& carpeta, const QString& prefijo) {
  const quint32 n = QRandomGenerator::system()->generate();
  return carpeta + prefijo + QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0')).toUpper() + QStringLiteral(".TMP");
}

// The product name may carry anything; only its first three characters name
// temporary files, and they must not lead out of the temporary folder.
QString prefijoTemporal(const QString& producto) {
  QString p = cortarEnNulo(producto).left(3);
  for (QChar& c : p)
    if (esSeparador(c)) c = QLatin1Char('_');
  if (p == QLatin1String("..") || p == QLatin1String(".")) p.fill(QLatin1Char('_'));
  return p;
}

QString bajoHomeO(const char* sub, QStandardPaths::StandardLocation lugar) {
  const QString home = EntornoVelmora::home();
  if (!home.isEmpty()) return home + QLatin1Char('/') + QLatin1String(sub);
  return QDir::cleanPath(QStandardPaths::writableLocation(lugar));
}

QString bajoHomeO(const char* sub, const QString& ruta) {
  const QString home = EntornoVelmora::home();
  if (!home.isEmpty()) return home + QLatin1Char('/') + QLatin1String(sub);
  return QDir::cleanPath(ruta);
}

QString carpetaEspecial(int numero) {
  switch (numero) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
    case CSIDL_COMMON_DESKTOPDIRECTORY: return bajoHomeO("desktop", QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL:
    case CSIDL_MYDOCUMENTS:
    case CSIDL_COMMON_DOCUMENTS: return EntornoVelmora::carpetaDocumentos();
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA: return EntornoVelmora::carpetaDatosUsuario();
    case CSIDL_COMMON_APPDATA: return EntornoVelmora::carpetaDatosComun();
    case CSIDL_MYMUSIC:
    case CSIDL_COMMON_MUSIC: return bajoHomeO("music", QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO:
    case CSIDL_COMMON_VIDEO: return bajoHomeO("videos", QStandardPaths::MoviesLocation);
    case CSIDL_MYPICTURES:
    case CSIDL_COMMON_PICTURES: return bajoHomeO("pictures", QStandardPaths::PicturesLocation);
    case CSIDL_FONTS: return bajoHomeO("fonts", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                     QStringLiteral("/fonts"));
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
    case CSIDL_COMMON_PROGRAMS:
    case CSIDL_COMMON_STARTMENU: return bajoHomeO("applications", QStandardPaths::ApplicationsLocation);
    case CSIDL_STARTUP:
    case CSIDL_COMMON_STARTUP:
    case CSIDL_ALTSTARTUP:
    case CSIDL_COMMON_ALTSTARTUP:
      return bajoHomeO("autostart", QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                        QStringLiteral("/autostart"));
    case CSIDL_INTERNET_CACHE: return bajoHomeO("cache", QStandardPaths::GenericCacheLocation);
    case CSIDL_PROFILE: return bajoHomeO("profile", QDir::homePath());
    case CSIDL_SYSTEM:
    case CSIDL_SYSTEMX86: return QStringLiteral("/usr/bin");
    case CSIDL_PROGRAM_FILES:
    case CSIDL_PROGRAM_FILESX86:
    case CSIDL_PROGRAM_FILES_COMMON:
    case CSIDL_PROGRAM_FILES_COMMONX86: return EntornoVelmora::carpetaPrograma();
    default: return QString();
  }
}

// Every process's open descriptors, this one included, as the exclusive
// open of Windows would see them. Other users' processes are only visible
// to a privileged user.
bool algunProcesoLoTieneAbierto(dev_t dispositivo, ino_t nodo) {
  DIR* proc = opendir("/proc");
  if (!proc) return false;
  bool abierto = false;
  while (!abierto) {
    const dirent* e = readdir(proc);
    if (!e) break;
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    const std::string ruta = std::string("/proc/") + e->d_name + "/fd";
    DIR* fds = opendir(ruta.c_str());
    if (!fds) continue;
    const int dfd = dirfd(fds);
    while (const dirent* fd = readdir(fds)) {
      if (fd->d_name[0] == '.') continue;
      struct stat st {};
      if (fstatat(dfd, fd->d_name, &st, 0) == 0 && st.st_dev == dispositivo && st.st_ino == nodo) {
        abierto = true;
        break;
      }
    }
    closedir(fds);
  }
  closedir(proc);
  return abierto;
}

// /proc/self/mounts writes blanks and a few other characters as octal escapes.
QString decodificarMontaje(const QByteArray& campo) {
  QByteArray r;
  for (qsizetype i = 0; i < campo.size(); ++i) {
    if (campo[i] == '\\' && i + 3 < campo.size()) {
      bool ok = false;
      const int v = campo.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        r.append(static_cast<char>(v));
        i += 3;
        continue;
      }
    }
    r.append(campo[i]);
  }
  return QString::fromLocal8Bit(r);
}

bool copiarYBorrar(const QString& origen, const QString& destino) {
  QFile entrada(origen);
  if (!entrada.open(QIODevice::ReadOnly)) return false;
  QSaveFile salida(destino);
  if (!salida.open(QIODevice::WriteOnly)) return false;
  while (!entrada.atEnd()) {
    const QByteArray trozo = entrada.read(1 << 16);
    if (trozo.isEmpty() || salida.write(trozo) != trozo.size()) {
      salida.cancelWriting();
      return false;
    }
  }
  salida.setPermissions(entrada.permissions());
  if (!salida.commit()) return false;
  entrada.close();
  return QFile::remove(origen);
}

}  // namespace

FileTool::FileTool() : compania_(kCompaniaPredeterminada), producto_(kProductoPredeterminado) {}

void FileTool::EstablecerDatosCompania(const QString& mCompania, const QString& mProducto) {
  compania_ = mCompania;
  producto_ = mProducto;
}

bool FileTool::Archivo_ArchivoYaEstaAbierto(const QString& FileName) const {
  const QByteArray ruta = QFile::encodeName(nativa(FileName));
  if (ruta.isEmpty()) return false;
  struct stat st {};
  if (::stat(ruta.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::access(ruta.constData(), R_OK) != 0) return false;
  return algunProcesoLoTieneAbierto(st.st_dev, st.st_ino);
}

bool FileTool::SH_MoverArchivo(const QString& NombreOrigen, const QString& NombreDestino) const {
  const QString origen = nativa(NombreOrigen);
  QString destino = nativa(NombreDestino);
  if (origen.isEmpty() || destino.isEmpty()) return false;
  const QFileInfo infoOrigen(origen);
  if (!infoOrigen.exists() && !infoOrigen.isSymLink()) return false;
  const QFileInfo infoDestino(destino);
  if (infoDestino.isDir() && infoDestino.canonicalFilePath() != infoOrigen.canonicalFilePath())
    destino = calificar(destino) + infoOrigen.fileName();
  // rename(2) replaces an existing target file in one step, so a reader never
  // sees the target missing or half written.
  if (::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0) return true;
  if (errno == EXDEV && infoOrigen.isFile()) return copiarYBorrar(origen, destino);
  return false;
}

QString FileTool::UNC_ObtenerDesdeRuta(const QString& sLocalName) const {
  QFile montajes(QStringLiteral("/proc/self/mounts"));
  if (!montajes.open(QIODevice::ReadOnly)) return QString();
  return uncDesdeMontajes(sLocalName, montajes.readAll());
}

QString FileTool::uncDesdeMontajes(const QString& ruta, const QByteArray& tablaMontajes) {
  QString p = nativa(sinBlancos(ruta));
  if (!p.startsWith(QLatin1Char('/')) || p.startsWith(QLatin1String("//"))) return QString();
  p = QDir::cleanPath(p);
  QString mejorPunto, mejorOrigen, mejorTipo;
  qsizetype mejorLargo = -1;
  for (const QByteArray& linea : tablaMontajes.split('\n')) {
    const QList<QByteArray> campos = linea.simplified().split(' ');
    if (campos.size() < 3) continue;
    const QString punto = QDir::cleanPath(decodificarMontaje(campos[1]));
    const bool contiene = p == punto || punto == QLatin1String("/") || p.startsWith(punto + QLatin1Char('/'));
    if (!contiene || punto.size() < mejorLargo) continue;
    mejorLargo = punto.size();
    mejorPunto = punto;
    mejorOrigen = decodificarMontaje(campos[0]);
    mejorTipo = QString::fromLatin1(campos[2]);
  }
  static const QStringList kTiposRed = {QStringLiteral("cifs"), QStringLiteral("smb3"), QStringLiteral("smbfs")};
  if (mejorLargo < 0 || !kTiposRed.contains(mejorTipo)) return QString();
  QString resto = p.mid(mejorPunto.size());
  while (resto.startsWith(QLatin1Char('/'))) resto.remove(0, 1);
  const QString candidato = calificar(nativa(mejorOrigen)) + resto;
  return esUnc(candidato) ? candidato : QString();
}

QString FileTool::Ruta_ObtenerNombreArchivo(QString sPath, bool ConExtension) const {
  qsizetype inicio = 0;
  for (qsizetype i = 0; i + 1 < sPath.size(); ++i) {
    const bool corte = esSeparador(sPath[i]) || (i == 1 && esUnidad(sPath));
    if (corte && !esSeparador(sPath[i + 1])) inicio = i + 1;
  }
  QString nombre = sPath.mid(inicio);
  if (ConExtension) return nombre;
  const qsizetype ext = inicioExtension(nombre);
  if (ext >= 0) nombre.truncate(ext);
  return cortarEnNulo(nombre);
}

bool FileTool::FolderExist(QString& sFolder) const {
  sFolder = sinBlancos(sFolder);
  // A lone "/" is the root folder itself, not a name with a trailing separator.
  if (sFolder.size() > 1 && esSeparador(sFolder.back())) sFolder.chop(1);
  if (sFolder.isEmpty()) return false;
  const QString ruta = nativa(sFolder);
  if (tieneComodines(QFileInfo(ruta).fileName())) {
    const QStringList l = coincidencias(ruta);
    return !l.isEmpty() && QFileInfo(l.first()).isDir();
  }
  return QFileInfo(ruta).isDir();
}

bool FileTool::FolderExist(const QString& sFolder) const {
  QString copia = sFolder;
  return FolderExist(copia);
}

bool FileTool::FileExist(const QString& sSource) const {
  if (sSource.isEmpty()) return false;
  const QString ruta = nativa(sSource);
  if (tieneComodines(QFileInfo(ruta).fileName())) return !coincidencias(ruta).isEmpty();
  return QFileInfo::exists(ruta);
}

QString FileTool::Ruta_ExtraerRuta(QString FullPath) const {
  FullPath = sinBlancos(FullPath);
  const int sep = ultimoSeparador(FullPath);
  return sep < 0 ? QString() : FullPath.left(sep + 1);
}

QString FileTool::Archivo_LeerAString(QString FilePathName) const {
  if (!FileExist(FilePathName))
    throw ErrorVB(kNumeroArchivoInexistente, QStringLiteral("FileTool.Archivo_LeerAString"),
                        QStringLiteral("File '") + FilePathName + QStringLiteral("' doesn't exist."));
  QByteArray bytes;
  ReadFileToBytes(FilePathName, bytes);
  return Win1252::aTexto(bytes);
}

bool FileTool::ReadFileToBytes(QString FilePathName, QByteArray& vBytes) const {
  if (!FileExist(FilePathName)) return false;
  const QString ruta = nativa(FilePathName);
  const QString fuente = QStringLiteral("FileTool.ReadFileToBytes");
  QFile f(ruta);
  if (QFileInfo(ruta).isDir() || !f.open(QIODevice::ReadOnly))
    errores_archivo::lanzar(QFileInfo(ruta).isReadable() ? errores_archivo::kAccesoRuta : errores_archivo::kPermisoDenegado,
                            fuente);
  QByteArray leidos = f.readAll();
  if (f.error() != QFileDevice::NoError) errores_archivo::lanzar(errores_archivo::kErrorES, fuente);
  vBytes = std::move(leidos);
  return true;
}

bool FileTool::Archivo_EscribirString(const QString& TodoArchivo_String, QString RutaArchivo, bool SobreEscribir,
                                      bool UsarShellTemporal, const bool& Append, qint32 TamanoAppendReiniciar,
                                      bool InsertarTimeStampAppend) const {
  bool anexar = Append;
  return Archivo_EscribirString(TodoArchivo_String, std::move(RutaArchivo), SobreEscribir, UsarShellTemporal, anexar,
                                TamanoAppendReiniciar, InsertarTimeStampAppend);
}

bool FileTool::Archivo_EscribirString(const QString& TodoArchivo_String, QString RutaArchivo, bool SobreEscribir,
                                      bool UsarShellTemporal, bool& Append, qint32 TamanoAppendReiniciar,
                                      bool InsertarTimeStampAppend) const {
  if (Append && !FileExist(RutaArchivo)) Append = false;
  if (TablaArchivos::libre() == 0) return false;
  const QByteArray contenido = Win1252::aBytes(TodoArchivo_String);
  const QString ruta = nativa(RutaArchivo);

  if (UsarShellTemporal) {
    QString temporal;
    if (!NombreNuevoArchivoTemporal(temporal)) return false;
    QFile t(temporal);
    const bool escrito = t.open(QIODevice::WriteOnly | QIODevice::Truncate) && t.write(contenido) == contenido.size() &&
                         t.flush();
    t.close();
    // The temporary file is private to this user; the file that replaces the
    // target must be as readable as a file written directly would be.
    const QFileDevice::Permissions permisos = QFileInfo::exists(ruta) ? QFile::permissions(ruta) : permisosNuevos();
    if (escrito && QFile::setPermissions(temporal, permisos) && SH_MoverArchivo(temporal, RutaArchivo)) return true;
    QFile::remove(temporal);
    return false;
  }

  if (!FolderExist(Ruta_ExtraerRuta(RutaArchivo))) return false;
  const bool existe = FileExist(RutaArchivo);
  if (existe && !Append) {
    // Without leave to overwrite, an existing file is kept as it is.
    if (!SobreEscribir) return false;
    if (!QFile::remove(ruta)) return false;
  }
  if (Append) {
    if (TamanoAppendReiniciar > 0 && QFileInfo(ruta).size() > TamanoAppendReiniciar && !QFile::remove(ruta))
      return false;
    Append = FileExist(RutaArchivo);
  }

  QFile f(ruta);
  if (Append) {
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    QByteArray bloque;
    if (InsertarTimeStampAppend)
      bloque = "\r\n*** Fecha y Hora: " + Win1252::aBytes(fechaHoraGeneral(QDateTime::currentDateTime())) + " ***\r\n\r\n";
    bloque += contenido + "\r\n";
    if (f.write(bloque) != bloque.size()) return false;
  } else {
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(contenido) != contenido.size()) return false;
  }
  if (!f.flush()) return false;
  f.close();
  return f.error() == QFileDevice::NoError;
}

QString FileTool::Ruta_MisDocumentos() const { return Ruta_RutaEspecial(0, CSIDL_PERSONAL); }

QString FileTool::Ruta_System() const { return Ruta_RutaEspecial(0, CSIDL_SYSTEM); }

QString FileTool::Ruta_RutaEspecial(qint32 hWnd, qint32 Tipo) const {
  const QString carpeta = carpetaEspecial(Tipo & 0xFF);
  if (!carpeta.isEmpty() && (Tipo & 0x8000) != 0) EntornoVelmora::asegurarCarpeta(carpeta);
  return carpeta;
}

QString FileTool::Ruta_ArchivoDeDatos(qint32 hWnd, bool Comun, const QString& NombreCompania,
                                      const QString& NombreProducto) const {
  QString compania = NombreCompania;
  QString producto = NombreProducto;
  return Ruta_ArchivoDeDatos(hWnd, Comun, compania, producto);
}

QString FileTool::Ruta_ArchivoDeDatos(qint32 hWnd, bool Comun, QString& NombreCompania,
                                      QString& NombreProducto) const {
  if (NombreCompania.isEmpty()) NombreCompania = kCompaniaPredeterminada;
  if (NombreProducto.isEmpty()) NombreProducto = kProductoPredeterminado;
  QString ruta = Ruta_CalificarRuta(Ruta_RutaEspecial(hWnd, Comun ? CSIDL_COMMON_APPDATA : CSIDL_APPDATA));
  // The installation's data folders already are the ones of the library's
  // own company and product; another product keeps its files apart below.
  const bool propios = NombreCompania.compare(kCompaniaPredeterminada, Qt::CaseInsensitive) == 0 &&
                       NombreProducto.compare(kProductoPredeterminado, Qt::CaseInsensitive) == 0;
  if (!propios) ruta = Ruta_CalificarRuta(Ruta_CalificarRuta(ruta + NombreCompania) + NombreProducto);
  return ruta;
}

bool FileTool::NombreNuevoArchivoTemporal(QString& Resultado) const {
  const QString carpeta = RutaTemporal();
  if (carpeta.isEmpty()) return false;
  const QString prefijo = prefijoTemporal(producto_);
  for (int i = 0; i < kIntentosNombreTemporal; ++i) {
    const QString nombre = nombreAleatorio(carpeta, prefijo);
    QFile f(nombre);
    // NewOnly is O_EXCL: the name is ours only when this call created it.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      f.close();
      Resultado = sinBlancos(cortarEnNulo(nombre));
      return true;
    }
    QFileInfo info(nombre);
    if (!info.exists() && !info.isSymLink()) return false;
  }
  return false;
}

bool FileTool::NombreNuevaRutaTemporal(QString& Resultado) const {
  const QString carpeta = RutaTemporal();
  if (!carpeta.isEmpty()) {
    const QString prefijo = prefijoTemporal(producto_);
    for (int i = 0; i < kIntentosNombreTemporal; ++i) {
      const QString nombre = nombreAleatorio(carpeta, prefijo);
      // mkdir fails on any existing name, link or not, so the folder made is
      // always a fresh one of ours.
      if (QDir().mkdir(nombre, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        Resultado = Ruta_CalificarRuta(nombre);
        return true;
      }
      QFileInfo info(nombre);
      if (!info.exists() && !info.isSymLink()) break;
    }
  }
  ServicioMensajes::MsgBox(errores_archivo::descripcion(errores_archivo::kAccesoRuta), vb::OKOnly, QString());
  return false;
}

bool FileTool::WriteFileTemporal(const QByteArray& ByteArchivo, QString& RutaArchivo, bool SobreEscribir) const {
  const QString fuente = QStringLiteral("FileTool.WriteFileTemporal");
  if (TablaArchivos::libre() == 0) errores_archivo::lanzar(errores_archivo::kDemasiadosArchivos, fuente);
  if (!NombreNuevoArchivoTemporal(RutaArchivo)) return false;
  QFile f(RutaArchivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) errores_archivo::lanzar(errores_archivo::kAccesoRuta, fuente);
  if (f.write(ByteArchivo) != ByteArchivo.size() || !f.flush()) errores_archivo::lanzar(errores_archivo::kErrorES, fuente);
  f.close();
  return true;
}

bool FileTool::Ruta_EliminarRuta(const QString& Ruta) const { return false; }

QString FileTool::RutaTemporal() const {
  const QString carpeta = EntornoVelmora::carpetaTemporal();
  if (carpeta.isEmpty() || !EntornoVelmora::asegurarCarpeta(carpeta)) return QString();
  return calificar(carpeta);
}

QString FileTool::LimpiarNombreArchivo(QString NombreArchivo, bool ReemplazarEspacios, bool OmitirPunto) const {
  if (NombreArchivo.isEmpty()) return QString();
  const QChar guion = QLatin1Char('_');
  if (ReemplazarEspacios) NombreArchivo.replace(QLatin1Char(' '), guion);
  NombreArchivo.remove(QLatin1Char(':'));
  if (!OmitirPunto) NombreArchivo.replace(QLatin1Char('.'), guion);
  for (const char c : {'/', ';', '=', ',', '[', ']', '\\', '?', '*', '"'})
    NombreArchivo.replace(QLatin1Char(c), guion);
  return sinBlancos(NombreArchivo);
}

QString FileTool::Ruta_ObtenerRaiz(QString sPath) const {
  const int n = largoRaiz(sPath);
  if (n < 0) return QString();
  QString raiz = sPath.left(n);
  // "C:" rather than "C:\" when the path goes on, the form a device query takes.
  if (sPath.size() > n && raiz.size() > 1 && esSeparador(raiz.back())) raiz.chop(1);
  return raiz;
}

QString FileTool::Ruta_QuitarRaiz(QString sPath) const {
  const int n = largoRaiz(sPath);
  if (n < 0) return QString();
  QString resto = sPath.mid(n);
  if (!resto.isEmpty() && esSeparador(resto[0])) resto.remove(0, 1);
  return cortarEnNulo(resto);
}

QString FileTool::Ruta_CalificarRuta(const QString& sPath) const { return calificar(sPath); }

bool FileTool::UNC_EsRutaUNCValida(QString sPath) const { return esUnc(sPath); }

QString FileTool::Ruta_ObtenerExtension(QString sPath, bool SinElPunto) const {
  const qsizetype ext = inicioExtension(sPath);
  if (ext < 0) return QString();
  return SinElPunto ? sPath.mid(ext + 1) : sPath.mid(ext);
}

bool FileTool::ArchivoTemporal_Abrir(QString& RutaArchivo, qint32& NF, bool SobreEscribir) const {
  const QString fuente = QStringLiteral("FileTool.ArchivoTemporal_Abrir");
  NF = TablaArchivos::libre();
  if (NF == 0) errores_archivo::lanzar(errores_archivo::kDemasiadosArchivos, fuente);
  if (!NombreNuevoArchivoTemporal(RutaArchivo)) return false;
  auto f = std::make_unique<QFile>(RutaArchivo);
  if (!f->open(QIODevice::WriteOnly)) errores_archivo::lanzar(errores_archivo::kAccesoRuta, fuente);
  NF = TablaArchivos::registrar(std::move(f));
  if (NF == 0) errores_archivo::lanzar(errores_archivo::kDemasiadosArchivos, fuente);
  return true;
}

QVariant FileTool::ArchivoTemporal_Escribir(const QByteArray& BytesArchivo, qint32 NF) const {
  QFile* f = TablaArchivos::archivo(NF);
  if (!f) {
    mostrarError(errores_archivo::kNumeroArchivoIncorrecto);
    return QVariant();
  }
  if (f->write(BytesArchivo) != BytesArchivo.size()) {
    mostrarError(errores_archivo::kErrorES);
    return QVariant();
  }
  return QVariant(true);
}

QVariant FileTool::ArchivoTemporal_Cerrar(qint32 NF) const {
  if (!TablaArchivos::archivo(NF)) {
    mostrarError(errores_archivo::kNumeroArchivoIncorrecto);
    return QVariant();
  }
  if (!TablaArchivos::cerrar(NF)) {
    mostrarError(errores_archivo::kErrorES);
    return QVariant();
  }
  return QVariant(true);
}

QString FileTool::Ruta_RutaCompactada(qint32 vhDC, const QObject* C, QString Ruta) const {
  int ancho = 0;
  QFont fuente = QGuiApplication::font();
  if (C) {
    // Controls that keep the historical Width in twips carry it as a
    // dynamic property; plain Qt widgets give their width in pixels.
    const QVariant twips = C->property("Width");
    if (twips.isValid())
      ancho = static_cast<int>(std::nearbyint(twips.toDouble() / 15.0));
    else
      ancho = C->property("width").toInt();
    const QVariant f = C->property("font");
    if (f.isValid() && f.canConvert<QFont>()) fuente = f.value<QFont>();
  }
  return cortarEnNulo(CompactarRuta(Ruta, ancho, fuente));
}

QString FileTool::CompactarRuta(const QString& Ruta, int anchoPixeles, const QFont& fuente) {
  const QFontMetrics fm(fuente);
  const auto cabe = [&](const QString& s) { return fm.horizontalAdvance(s) <= anchoPixeles; };
  if (cabe(Ruta)) return Ruta;
  const QString elipsis = QStringLiteral("...");
  const int sep = ultimoSeparador(Ruta);
  const QString nombre = sep < 0 ? Ruta : Ruta.mid(sep);  // with its separator
  const QString carpeta = sep < 0 ? QString() : Ruta.left(sep);
  // Keep the file name whole and as much of the folder's start as fits.
  for (qsizetype k = carpeta.size() - 1; k >= 0 && sep >= 0; --k) {
    const QString c = carpeta.left(k) + elipsis + nombre;
    if (cabe(c)) return c;
  }
  const QString soloNombre = sep < 0 ? Ruta : Ruta.mid(sep + 1);
  for (qsizetype j = soloNombre.size() - 1; j > 0; --j) {
    const QString c = soloNombre.left(j) + elipsis;
    if (cabe(c)) return c;
  }
  return elipsis;
}

bool FileTool::Ruta_Borrar(const QString& Ruta) const { return false; }

QString FileTool::MD5ObtenerHash(const QString& RutaArchivo) const {
  return clsMD5File().DigestFileToHexStr(nativa(RutaArchivo));
}

bool FileTool::MD5VerificarHash(const QString& RutaArchivo, QString Hash) const {
  Hash = sinBlancos(Hash);
  if (Hash.isEmpty()) return false;
  return Hash.toUpper() == MD5ObtenerHash(RutaArchivo).toUpper();
}
