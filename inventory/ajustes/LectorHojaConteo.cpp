#include "ajustes/LectorHojaConteo.h"

#include "ajustes/PaseHojaConteo.h"

#include <zip.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QHash>
#include <QLocale>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <freexl.h>
#include <pugixml.hpp>

const QString LectorHojaConteo::kTextoFormatoIncorrecto =
    QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado");

namespace {

using Celda = LectorHojaConteo::Celda;
using Fila = std::array<Celda, 3>;

// The largest part read from a workbook: a larger (or falsely announced)
// part is a damaged file, not a reason to exhaust memory.
constexpr qint64 kMaximoParte = 64LL * 1024 * 1024;
// The last row a worksheet can have.
constexpr int kUltimaFila = 1048576;

QString mensajeFila(int fila) { return PaseHojaConteo::MensajeFila(fila); }

// A decimal number as sign, significant digits and a power of ten.
struct Decimal {
  bool negativo = false;
  QByteArray digitos;  // no leading zeros; empty for zero
  qint64 exponente = 0;
};

std::optional<Decimal> descomponer(QStringView t, QChar separador) {
  Decimal d;
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && (t[i] == u'+' || t[i] == u'-')) d.negativo = t[i++] == u'-';
  bool hayDigito = false;
  qint64 decimales = 0;
  for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i) {
    hayDigito = true;
    if (!(d.digitos.isEmpty() && t[i] == u'0')) d.digitos += static_cast<char>(t[i].unicode());
  }
  if (i < n && t[i] == separador) {
    for (++i; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i) {
      hayDigito = true;
      ++decimales;
      if (!(d.digitos.isEmpty() && t[i] == u'0')) d.digitos += static_cast<char>(t[i].unicode());
    }
  }
  if (!hayDigito) return std::nullopt;
  qint64 exp = 0;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    bool negativoExp = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) negativoExp = t[i++] == u'-';
    bool hayExp = false;
    for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i) {
      hayExp = true;
      if (exp < 1000000) exp = exp * 10 + (t[i].unicode() - u'0');
    }
    if (!hayExp) return std::nullopt;
    if (negativoExp) exp = -exp;
  }
  if (i != n) return std::nullopt;
  // Digits counted after the separator that were leading zeros still scale.
  d.exponente = exp - decimales;
  // Trailing zeros move into the exponent.
  while (!d.digitos.isEmpty() && d.digitos.endsWith('0')) {
    d.digitos.chop(1);
    ++d.exponente;
  }
  if (d.digitos.isEmpty()) d.negativo = false;
  return d;
}

// The number in ten-thousandths, rounded half to even; no value when it
// does not fit.
std::optional<qint64> diezmilesimas(const Decimal& d) {
  if (d.digitos.isEmpty()) return 0;
  const qint64 e = d.exponente + Monto::kDecimales;
  const qint64 largo = d.digitos.size();
  QByteArray entero;
  bool redondeaArriba = false;
  if (e >= 0) {
    if (largo + e > 19) return std::nullopt;
    entero = d.digitos + QByteArray(static_cast<qsizetype>(e), '0');
  } else {
    const qint64 quedan = largo + e;
    if (quedan < 0) return 0;  // below half a ten-thousandth
    entero = d.digitos.left(static_cast<qsizetype>(quedan));
    const QByteArray resto = d.digitos.mid(static_cast<qsizetype>(quedan));
    const char primero = resto.at(0);
    const bool masAlla = resto.size() > 1;  // no trailing zeros remain
    const bool impar = !entero.isEmpty() && ((entero.back() - '0') % 2 == 1);
    redondeaArriba = primero > '5' || (primero == '5' && (masAlla || impar));
    if (entero.size() > 19) return std::nullopt;
  }
  // At most 19 digits and one more: within an unsigned 64-bit number.
  quint64 v = 0;
  for (const char c : entero) v = v * 10 + static_cast<quint64>(c - '0');
  if (redondeaArriba) ++v;
  if (v > static_cast<quint64>(INT64_MAX)) return std::nullopt;
  const qint64 r = static_cast<qint64>(v);
  return d.negativo ? -r : r;
}

QString textoPlano(const Decimal& d) {
  if (d.digitos.isEmpty()) return QStringLiteral("0");
  QString r = d.negativo ? QStringLiteral("-") : QString();
  const QString digitos = QString::fromLatin1(d.digitos);
  if (d.exponente >= 0) return r + digitos + QString(static_cast<qsizetype>(d.exponente), u'0');
  const qint64 quedan = digitos.size() + d.exponente;
  if (quedan > 0) return r + digitos.left(quedan) + u'.' + digitos.mid(quedan);
  return r + QStringLiteral("0.") + QString(static_cast<qsizetype>(-quedan), u'0') + digitos;
}

// The element's name without its namespace prefix.
bool es(const pugi::xml_node& n, const char* nombre) {
  const char* c = n.name();
  const char* dos = std::strchr(c, ':');
  return std::strcmp(dos ? dos + 1 : c, nombre) == 0;
}

pugi::xml_node hijo(const pugi::xml_node& n, const char* nombre) {
  for (pugi::xml_node h : n.children())
    if (h.type() == pugi::node_element && es(h, nombre)) return h;
  return {};
}

// The text of a shared or inline string: its runs, without phonetic hints.
QString textoRico(const pugi::xml_node& n) {
  QString r;
  for (pugi::xml_node h : n.children()) {
    if (h.type() != pugi::node_element) continue;
    if (es(h, "t"))
      r += QString::fromUtf8(h.child_value());
    else if (es(h, "r"))
      r += textoRico(h);
  }
  return r;
}

class Libro {
 public:
  explicit Libro(zip_t* z) : z_(z) {}
  ~Libro() {
    if (z_) zip_discard(z_);
  }
  Libro(const Libro&) = delete;
  Libro& operator=(const Libro&) = delete;

  // The part's bytes; no value when it is missing or unreadable.
  std::optional<QByteArray> parte(const QString& nombre) const {
    const QByteArray n = nombre.toUtf8();
    zip_file_t* f = zip_fopen(z_, n.constData(), ZIP_FL_NOCASE);
    if (!f) return std::nullopt;
    QByteArray r;
    char bloque[65536];
    bool bien = true;
    for (;;) {
      const zip_int64_t leidos = zip_fread(f, bloque, sizeof bloque);
      if (leidos < 0) {
        bien = false;
        break;
      }
      if (leidos == 0) break;
      if (r.size() + leidos > kMaximoParte) {
        bien = false;
        break;
      }
      r.append(bloque, static_cast<qsizetype>(leidos));
    }
    zip_fclose(f);
    if (!bien) return std::nullopt;
    return r;
  }

 private:
  zip_t* z_;
};

bool cargar(pugi::xml_document& doc, const QByteArray& bytes) {
  return static_cast<bool>(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The path inside the zip of the workbook's first worksheet.
QString primeraHoja(const Libro& libro) {
  const QString porDefecto = QStringLiteral("xl/worksheets/sheet1.xml");
  const auto wb = libro.parte(QStringLiteral("xl/workbook.xml"));
  const auto rels = libro.parte(QStringLiteral("xl/_rels/workbook.xml.rels"));
  if (!wb || !rels) return porDefecto;
  pugi::xml_document dwb, drels;
  if (!cargar(dwb, *wb) || !cargar(drels, *rels)) return porDefecto;
  const pugi::xml_node hoja = hijo(hijo(dwb.document_element(), "sheets"), "sheet");
  QString id;
  for (pugi::xml_attribute a : hoja.attributes()) {
    const char* nom = a.name();
    const char* dos = std::strchr(nom, ':');
    if (dos && std::strcmp(dos + 1, "id") == 0) id = QString::fromUtf8(a.value());
  }
  if (id.isEmpty()) return porDefecto;
  for (pugi::xml_node r : drels.document_element().children()) {
    if (r.type() != pugi::node_element || !es(r, "Relationship")) continue;
    if (QString::fromUtf8(r.attribute("Id").value()) != id) continue;
    QString destino = QString::fromUtf8(r.attribute("Target").value());
    if (destino.isEmpty()) return porDefecto;
    if (destino.startsWith(u'/')) return destino.mid(1);
    return QStringLiteral("xl/") + destino;
  }
  return porDefecto;
}

QVector<QString> compartidas(const Libro& libro) {
  QVector<QString> r;
  const auto bytes = libro.parte(QStringLiteral("xl/sharedStrings.xml"));
  if (!bytes) return r;
  pugi::xml_document doc;
  if (!cargar(doc, *bytes)) return r;
  for (pugi::xml_node si : doc.document_element().children())
    if (si.type() == pugi::node_element && es(si, "si")) r << textoRico(si);
  return r;
}

// The column of a reference such as "AB12" (1 for A); 0 when it has none.
int columnaDe(const char* ref) {
  int col = 0;
  for (; *ref; ++ref) {
    const char c = *ref;
    if (c >= 'A' && c <= 'Z')
      col = col * 26 + (c - 'A' + 1);
    else if (c >= 'a' && c <= 'z')
      col = col * 26 + (c - 'a' + 1);
    else
      break;
    if (col > 16384) return 16385;
  }
  return col;
}

Celda leerCelda(const pugi::xml_node& c, const QVector<QString>& textos) {
  Celda r;
  const QString tipo = QString::fromUtf8(c.attribute("t").value());
  const pugi::xml_node v = hijo(c, "v");
  const QString valor = QString::fromUtf8(v.child_value());
  if (tipo == QLatin1String("s")) {
    bool ok = false;
    const int i = valor.trimmed().toInt(&ok);
    if (ok && i >= 0 && i < textos.size()) {
      r.tipo = Celda::Tipo::Texto;
      r.valor = textos[i];
    } else {
      r.tipo = Celda::Tipo::Error;
    }
  } else if (tipo == QLatin1String("inlineStr")) {
    r.tipo = Celda::Tipo::Texto;
    r.valor = textoRico(hijo(c, "is"));
  } else if (tipo == QLatin1String("str") || tipo == QLatin1String("d")) {
    r.tipo = Celda::Tipo::Texto;
    r.valor = valor;
  } else if (tipo == QLatin1String("b")) {
    r.tipo = Celda::Tipo::Logico;
    r.valor = valor;
  } else if (tipo == QLatin1String("e")) {
    r.tipo = Celda::Tipo::Error;
    r.valor = valor;
  } else if (!valor.trimmed().isEmpty()) {
    r.tipo = Celda::Tipo::Numero;
    r.valor = valor.trimmed();
  }
  return r;
}

QString digestoDe(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

LectorHojaConteo::Resultado fallo(const QString& texto, int fila = 0) {
  LectorHojaConteo::Resultado r;
  r.error = texto;
  r.filaError = fila;
  return r;
}

// The data rows from the first one down to the first whose column A is
// empty; `celda` gives a cell of columns 1 to 3, no value past the sheet's
// last row.
template <typename FuenteCelda>
LectorHojaConteo::Resultado renglones(const FuenteCelda& celda) {
  LectorHojaConteo::Resultado res;
  for (int fila = LectorHojaConteo::kPrimeraFila; fila <= kUltimaFila; ++fila) {
    const std::optional<Celda> a = celda(fila, 1);
    if (!a) break;
    const QString codigo = LectorHojaConteo::TextoCelda(*a);
    if (codigo.isEmpty()) break;
    RenglonHojaConteo renglon;
    renglon.fila = fila;
    renglon.codigo = codigo;
    bool fuera = false;
    renglon.cantidad = LectorHojaConteo::NumeroCelda(celda(fila, 2).value_or(Celda{}), &fuera);
    if (fuera) return fallo(mensajeFila(fila), fila);
    renglon.empaques = LectorHojaConteo::NumeroCelda(celda(fila, 3).value_or(Celda{}), &fuera);
    if (fuera) return fallo(mensajeFila(fila), fila);
    res.renglones << renglon;
  }
  res.ok = true;
  return res;
}

LectorHojaConteo::Resultado leer(zip_t* z) {
  if (!z) return fallo(LectorHojaConteo::kTextoFormatoIncorrecto);
  Libro libro(z);
  const auto hoja = libro.parte(primeraHoja(libro));
  if (!hoja) return fallo(LectorHojaConteo::kTextoFormatoIncorrecto);
  pugi::xml_document doc;
  if (!cargar(doc, *hoja) || !es(doc.document_element(), "worksheet"))
    return fallo(LectorHojaConteo::kTextoFormatoIncorrecto);
  const QVector<QString> textos = compartidas(libro);

  QHash<int, Fila> filas;
  int numero = 0;
  for (pugi::xml_node row : hijo(doc.document_element(), "sheetData").children()) {
    if (row.type() != pugi::node_element || !es(row, "row")) continue;
    const pugi::xml_attribute r = row.attribute("r");
    numero = r ? r.as_int() : numero + 1;
    if (numero < 1 || numero > kUltimaFila) return fallo(LectorHojaConteo::kTextoFormatoIncorrecto);
    if (numero < LectorHojaConteo::kPrimeraFila) continue;
    Fila& f = filas[numero];
    int col = 0;
    for (pugi::xml_node c : row.children()) {
      if (c.type() != pugi::node_element || !es(c, "c")) continue;
      const pugi::xml_attribute ref = c.attribute("r");
      col = ref ? columnaDe(ref.value()) : col + 1;
      if (col < 1 || col > 16384) return fallo(LectorHojaConteo::kTextoFormatoIncorrecto);
      if (col <= 3) f[static_cast<size_t>(col - 1)] = leerCelda(c, textos);
    }
  }

  return renglones([&filas](int fila, int col) -> std::optional<Celda> {
    const auto it = filas.constFind(fila);
    if (it == filas.constEnd()) return std::nullopt;
    return (*it)[static_cast<size_t>(col - 1)];
  });
}

}  // namespace

std::optional<Monto> LectorHojaConteo::NumeroCelda(const Celda& celda, bool* fueraDeRango) {
  if (fueraDeRango) *fueraDeRango = false;
  if (celda.tipo != Celda::Tipo::Numero && celda.tipo != Celda::Tipo::Texto) return std::nullopt;
  const QString t = celda.valor.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (const auto d = descomponer(t, u'.')) {
    const auto v = diezmilesimas(*d);
    if (!v) {
      if (fueraDeRango) *fueraDeRango = true;
      return std::nullopt;
    }
    return Monto::desdeDiezmilesimas(*v);
  }
  // A text typed with the program's decimal separator ("2,5"); no grouping,
  // so "1.2.3" is no count.
  if (celda.tipo == Celda::Tipo::Texto) return Monto::leer(t, QLocale().decimalPoint(), QString());
  return std::nullopt;
}

QString LectorHojaConteo::TextoCelda(const Celda& celda) {
  const QString t = celda.valor.trimmed();
  if (celda.tipo == Celda::Tipo::Numero) {
    if (const auto d = descomponer(t, u'.'); d && d->exponente > -400 && d->exponente < 400) return textoPlano(*d);
  }
  return t;
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsx(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(kTextoFormatoIncorrecto);
  if (f.size() > kMaximoParte * 4) return fallo(kTextoFormatoIncorrecto);
  return LeerXlsxBytes(f.readAll());
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsxBytes(const QByteArray& contenido) {
  if (contenido.isEmpty()) return fallo(kTextoFormatoIncorrecto);
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* fuente = zip_source_buffer_create(contenido.constData(), static_cast<zip_uint64_t>(contenido.size()), 0, &e);
  if (!fuente) {
    zip_error_fini(&e);
    return fallo(kTextoFormatoIncorrecto);
  }
  zip_t* z = zip_open_from_source(fuente, ZIP_RDONLY, &e);
  if (!z) zip_source_free(fuente);
  zip_error_fini(&e);
  Resultado r = leer(z);
  if (r.ok) r.digesto = digestoDe(contenido);
  return r;
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsEnEsteProceso(const QString& ruta) {
  const QByteArray archivo = QFile::encodeName(ruta);
  const void* libro = nullptr;
  const int abierto = freexl_open(archivo.constData(), &libro);
  struct Cierre {
    const void* l;
    ~Cierre() {
      if (l) freexl_close(l);
    }
  } cierre{libro};
  unsigned int hojas = 0;
  if (abierto != FREEXL_OK || !libro || freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK ||
      hojas == 0 || freexl_select_active_worksheet(libro, 0) != FREEXL_OK)
    return fallo(kTextoFormatoIncorrecto);
  unsigned int filas = 0;
  unsigned short columnas = 0;  // past the last one a cell reads as an error
  if (freexl_worksheet_dimensions(libro, &filas, &columnas) != FREEXL_OK) return fallo(kTextoFormatoIncorrecto);
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(kTextoFormatoIncorrecto);
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f)) return fallo(kTextoFormatoIncorrecto);
  const QString digesto = QString::fromLatin1(h.result().toHex());
  Resultado r = renglones([&](int fila, int col) -> std::optional<Celda> {
    if (static_cast<unsigned>(fila) > filas + 1) return std::nullopt;
    Celda c;
    FreeXL_CellValue v{};
    if (freexl_get_cell_value(libro, static_cast<unsigned>(fila - 1), static_cast<unsigned short>(col - 1), &v) !=
        FREEXL_OK)
      return c;
    switch (v.type) {
      case FREEXL_CELL_INT:
        c.tipo = Celda::Tipo::Numero;
        c.valor = QString::number(v.value.int_value);
        break;
      case FREEXL_CELL_DOUBLE:
        c.tipo = Celda::Tipo::Numero;
        c.valor = QString::number(v.value.double_value, 'g', QLocale::FloatingPointShortest);
        break;
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT:
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME:
      case FREEXL_CELL_TIME:
        c.tipo = Celda::Tipo::Texto;
        c.valor = v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
        break;
      default:
        break;
    }
    return c;
  });
  if (r.ok) r.digesto = digesto;
  return r;
}

LectorHojaConteo::Resultado LectorHojaConteo::Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(kTextoFormatoIncorrecto);
  const QByteArray firma = f.read(4);
  f.close();
  if (firma == QByteArray("PK\x03\x04", 4)) return LeerXlsx(ruta);
  if (firma == QByteArray("\xD0\xCF\x11\xE0", 4)) return LeerXls(ruta);
  return fallo(kTextoFormatoIncorrecto);
}

// --- The .xls reader in a process of its own.

const QString LectorHojaConteo::kProgramaLectorXls = QStringLiteral("velmora-lector-xls");

namespace {

std::mutex mutexLector;
QString programaElegido;
std::atomic<int> esperaLector{60000};

constexpr char kCabecera[] = "VELMORA-LECTOR-XLS 1";

QByteArray cantidad(const std::optional<Monto>& m) {
  return m ? QByteArray::number(m->diezmilesimas()) : QByteArray("-");
}

// A count as the reader wrote it: "-" for none, else ten-thousandths.
bool leerCantidad(const QByteArray& t, std::optional<Monto>& m) {
  if (t == "-") {
    m.reset();
    return true;
  }
  if (t.isEmpty() || t.size() > 20) return false;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (!(std::isdigit(static_cast<unsigned char>(t[i])) || (i == 0 && t[i] == '-' && t.size() > 1))) return false;
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  if (!ok) return false;
  m = Monto::desdeDiezmilesimas(v);
  return true;
}

bool leerFila(const QByteArray& t, int& fila) {
  if (t.isEmpty() || t.size() > 8) return false;
  for (const char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  fila = t.toInt();
  return fila >= LectorHojaConteo::kPrimeraFila && fila <= kUltimaFila;
}

}  // namespace

QString LectorHojaConteo::ProgramaLectorXls() {
  {
    const std::lock_guard<std::mutex> l(mutexLector);
    if (!programaElegido.isEmpty()) return programaElegido;
  }
  const QString aqui = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  QStringList candidatos;
  if (!aqui.isEmpty())
    candidatos << QDir(aqui).filePath(kProgramaLectorXls)
               << QDir::cleanPath(aqui + QStringLiteral("/../libexec/velmora/") + kProgramaLectorXls);
  candidatos << QStringLiteral("/usr/libexec/velmora/") + kProgramaLectorXls
             << QStringLiteral("/usr/local/libexec/velmora/") + kProgramaLectorXls;
  for (const QString& c : candidatos) {
    const QFileInfo f(c);
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
  }
  return QString();
}

void LectorHojaConteo::UsarProgramaLectorXls(const QString& ruta) {
  const std::lock_guard<std::mutex> l(mutexLector);
  programaElegido = ruta;
}

void LectorHojaConteo::EsperaLectorXlsMs(int ms) { esperaLector = ms > 0 ? ms : 60000; }

QByteArray LectorHojaConteo::SalidaLector(const Resultado& r) {
  QByteArray s = QByteArray(kCabecera) + '\n';
  if (!r.ok) {
    s += "E\t" + QByteArray::number(qMax(r.filaError, 0)) + '\t' + r.error.toUtf8().toPercentEncoding() + '\n';
    return s + "FIN\t0\n";
  }
  for (const RenglonHojaConteo& f : r.renglones)
    s += "R\t" + QByteArray::number(f.fila) + '\t' + f.codigo.toUtf8().toPercentEncoding() + '\t' +
         cantidad(f.cantidad) + '\t' + cantidad(f.empaques) + '\n';
  return s + "FIN\t" + QByteArray::number(r.renglones.size()) + '\n';
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerSalidaLector(const QByteArray& salida) {
  const Resultado danado = fallo(kTextoFormatoIncorrecto);
  if (!salida.endsWith('\n')) return danado;
  const QList<QByteArray> lineas = salida.left(salida.size() - 1).split('\n');
  if (lineas.size() < 2 || lineas.front() != kCabecera) return danado;
  Resultado r;
  bool hayError = false;
  int anterior = 0;
  for (qsizetype i = 1; i + 1 < lineas.size(); ++i) {
    const QList<QByteArray> c = lineas[i].split('\t');
    if (hayError) return danado;  // nothing follows an error
    if (c.size() == 3 && c[0] == "E") {
      int fila = 0;
      if (c[1] != "0" && !leerFila(c[1], fila)) return danado;
      const QString texto = QString::fromUtf8(QByteArray::fromPercentEncoding(c[2]));
      if (texto.trimmed().isEmpty() || i != 1) return danado;
      r.error = texto;
      r.filaError = fila;
      hayError = true;
      continue;
    }
    if (c.size() != 5 || c[0] != "R") return danado;
    RenglonHojaConteo f;
    if (!leerFila(c[1], f.fila) || f.fila <= anterior) return danado;
    anterior = f.fila;
    f.codigo = QString::fromUtf8(QByteArray::fromPercentEncoding(c[2]));
    if (f.codigo.trimmed().isEmpty() || f.codigo != f.codigo.trimmed()) return danado;
    if (!leerCantidad(c[3], f.cantidad) || !leerCantidad(c[4], f.empaques)) return danado;
    r.renglones << f;
  }
  const QList<QByteArray> fin = lineas.back().split('\t');
  if (fin.size() != 2 || fin[0] != "FIN" || fin[1] != QByteArray::number(r.renglones.size())) return danado;
  if (hayError) {
    r.renglones.clear();
    return r;
  }
  r.ok = true;
  return r;
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXls(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaximoParte * 4) return fallo(kTextoFormatoIncorrecto);
  const QByteArray bytes = f.readAll();
  f.close();
  const QString programa = ProgramaLectorXls();
  if (programa.isEmpty())
    return fallo(QStringLiteral("No se encuentra el lector de hojas .xls (%1): reinstale el programa.")
                     .arg(kProgramaLectorXls));
  QTemporaryDir dir;
  if (!dir.isValid()) return fallo(kTextoFormatoIncorrecto);
  const QString copia = dir.filePath(QStringLiteral("hoja.xls"));
  {
    QFile c(copia);
    if (!c.open(QIODevice::WriteOnly) || c.write(bytes) != bytes.size()) return fallo(kTextoFormatoIncorrecto);
  }
  QProcess p;
  p.setProgram(programa);
  p.setArguments({copia});
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(QIODevice::ReadOnly);
  if (!p.waitForStarted(esperaLector)) return fallo(kTextoFormatoIncorrecto);
  if (!p.waitForFinished(esperaLector)) {
    // A reader that hangs on the file is stopped: the file cannot be read.
    p.kill();
    p.waitForFinished(5000);
    return fallo(kTextoFormatoIncorrecto);
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return fallo(kTextoFormatoIncorrecto);
  Resultado r = LeerSalidaLector(p.readAllStandardOutput());
  if (r.ok) r.digesto = digestoDe(bytes);
  return r;
}
