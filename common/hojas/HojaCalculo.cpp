/*
 * Reads the first sheet of a workbook into a grid of typed cells, with number cells as plain
 * decimal text. LeerBytes picks the route by the leading bytes: a zip is parsed in this process
 * with libzip and pugixml, while an .xls is handed to a separate reader program and its output
 * parsed. LeerXlsEnEsteProceso does the FreeXL reading, and SalidaLector writes the text form that
 * LeerSalidaLector checks and takes back, so those last two must change together. All routes fill
 * a Rejilla, which holds the sheet and cell limits. Failures come back as a Resultado with an
 * error text, not as exceptions of this code.
 */
#include "hojas/HojaCalculo.h"

#include "hojas/DecimalHoja.h"

#include <freexl.h>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <pugixml.hpp>

const QString HojaCalculo::kTextoFormatoIncorrecto =
    QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado");

const QString HojaCalculo::kProgramaLectorXls = QStringLiteral("velmora-lector-xls");

namespace {

using Celda = HojaCalculo::Celda;
using Resultado = HojaCalculo::Resultado;

// The largest part read from a workbook, and the largest workbook: a larger
// (or falsely announced) part is a damaged file, not a reason to exhaust
// memory.
constexpr qint64 kMaximoParte = 64LL * 1024 * 1024;
// 256 MiB. Checked on the file before it is read, and again on the bytes by each of the two format
// readers.
constexpr qint64 kMaximoArchivo = 4 * kMaximoParte;
// Fifteen decimal digits survive storage in a double; those beyond may be binary noise.
// 0.30000000000000004 becomes 0.3.
constexpr int kDigitosSignificativos = 15;

Resultado fallo(const QString& texto) {
  Resultado r;
  r.error = texto;
  return r;
}

Resultado danado() { return fallo(HojaCalculo::kTextoFormatoIncorrecto); }

// At least one column is read: 0 or a negative request counts as 1, and a request past the last
// column as the last.
int limiteColumnas(int hastaColumna) {
  if (hastaColumna < 1) return 1;
  return hastaColumna > HojaCalculo::kUltimaColumna ? HojaCalculo::kUltimaColumna : hastaColumna;
}

// The grid being filled: rows and columns grow only up to the last cell
// that holds something, within the cell budget.
class Rejilla {
 public:
  explicit Rejilla(int hastaColumna) : hastaColumna_(limiteColumnas(hastaColumna)) {}

  // False when the cell lies outside the sheet or the grid would outgrow
  // its budget; a cell past the kept columns or an empty one is skipped.
  bool poner(int fila, int columna, Celda celda) {
    // Rows and columns count from 1 here, as in the sheet. Callers treat false as a damaged
    // workbook and give up the whole read.
    if (fila < 1 || fila > HojaCalculo::kUltimaFila || columna < 1 || columna > HojaCalculo::kUltimaColumna)
      return false;
    // Skipped before anything grows, so trailing empty cells add neither rows nor columns to the
    // result.
    if (columna > hastaColumna_ || celda.tipo == Celda::Tipo::Vacia) return true;
    if (fila > filas_.size()) filas_.resize(fila);  // an empty row costs little, and rows are bounded
    QVector<Celda>& f = filas_[fila - 1];
    if (columna > f.size()) {
      // The budget counts slots, gaps included: a lone cell in column 50 costs 50. It is charged
      // before the row grows, so a refused cell allocates no slots.
      celdas_ += columna - f.size();
      if (celdas_ > HojaCalculo::kMaximoCeldas) return false;
      f.resize(columna);
    }
    // A second cell at the same address replaces the first.
    f[columna - 1] = std::move(celda);
    return true;
  }

  // Moves the grid out, so it is called once, after the last poner.
  Resultado resultado() {
    Resultado r;
    r.ok = true;
    r.filas = std::move(filas_);
    return r;
  }

 private:
  int hastaColumna_;
  qint64 celdas_ = 0;
  QVector<QVector<Celda>> filas_;
};

// ---------------------------------------------------------------- numbers

// Rounds half away from zero to 15 significant digits, as a spreadsheet
// shows a stored binary number.
void redondear(DecimalHoja& d) {
  if (d.digitos.size() <= kDigitosSignificativos) return;
  // The first dropped digit decides: 1234567890123456 becomes 123456789012346 with the exponent
  // raised by one.
  const bool arriba = d.digitos.at(kDigitosSignificativos) >= '5';
  d.exponente += d.digitos.size() - kDigitosSignificativos;
  d.digitos.truncate(kDigitosSignificativos);
  if (arriba) {
    // The carry runs left through the nines. Sixteen nines turn into fifteen zeros with a 1 put in
    // front, which the loop below shortens to the single digit 1 with exponent 16.
    qsizetype i = d.digitos.size() - 1;
    for (; i >= 0 && d.digitos[i] == '9'; --i) d.digitos[i] = '0';
    if (i >= 0)
      d.digitos[i] = static_cast<char>(d.digitos[i] + 1);
    else
      d.digitos.prepend('1');
  }
  // Truncation and carry can both leave zeros at the end, and DecimalHoja keeps none there.
  while (!d.digitos.isEmpty() && d.digitos.endsWith('0')) {
    d.digitos.chop(1);
    ++d.exponente;
  }
}


// ------------------------------------------------------------------ .xlsx

// The element's name without its namespace prefix.
bool es(const pugi::xml_node& n, const char* nombre) {
  // Files may bind the spreadsheet namespace to any prefix, so "x:row" and "row" both match "row".
  const char* c = n.name();
  const char* dos = std::strchr(c, ':');
  return std::strcmp(dos ? dos + 1 : c, nombre) == 0;
}

// A miss gives a null node, on which pugixml calls are harmless and read as empty. That is why
// calls to this are nested without checks in between.
pugi::xml_node hijo(const pugi::xml_node& n, const char* nombre) {
  for (pugi::xml_node h : n.children())
    if (h.type() == pugi::node_element && es(h, nombre)) return h;
  return {};
}

// The text of a shared or inline string: its runs, without phonetic hints.
QString textoRico(const pugi::xml_node& n, int profundidad = 0) {
  QString r;
  // Bounds the recursion on nested runs; text deeper than this is dropped.
  if (profundidad > 4) return r;
  for (pugi::xml_node h : n.children()) {
    if (h.type() != pugi::node_element) continue;
    if (es(h, "t"))
      r += QString::fromUtf8(h.child_value());
    else if (es(h, "r"))
      r += textoRico(h, profundidad + 1);
  }
  return r;
}

// Owns the zip handle and lets it go with zip_discard, which writes nothing back. Copying is
// disabled because two owners would discard the same handle twice.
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
    // Part names are matched without regard to case, since not every writer spells them alike.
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
      // Measured on the bytes really unpacked, not on the size the zip announces, so a small file
      // that inflates enormously is stopped at the limit.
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
  // A text made only of blanks is still a text (" " in a cell).
  return static_cast<bool>(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single));
}

// The path inside the zip of the workbook's first worksheet.
QString primeraHoja(const Libro& libro) {
  // The usual name, taken whenever the workbook's own index cannot be followed. Whether that part
  // exists is found out by leerXlsx when it reads it.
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
    // The link to the part is the prefixed id attribute, usually r:id. Requiring a prefix keeps
    // unprefixed attributes out, and its spelling does not matter.
    if (dos && std::strcmp(dos + 1, "id") == 0) id = QString::fromUtf8(a.value());
  }
  if (id.isEmpty()) return porDefecto;
  for (pugi::xml_node r : drels.document_element().children()) {
    if (r.type() != pugi::node_element || !es(r, "Relationship")) continue;
    if (QString::fromUtf8(r.attribute("Id").value()) != id) continue;
    QString destino = QString::fromUtf8(r.attribute("Target").value());
    if (destino.isEmpty()) return porDefecto;
    // A target with a leading slash counts from the root of the zip, any other from xl/:
    // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
    if (destino.startsWith(u'/')) return destino.mid(1);
    return QStringLiteral("xl/") + destino;
  }
  return porDefecto;
}

// Cells point into this list by position, so an entry with no text is still added. A missing or
// unreadable part gives an empty list, and the cells that refer to it then become errors.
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
  // Base 26 with digits 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28.
  int col = 0;
  for (; *ref; ++ref) {
    const char c = *ref;
    if (c >= 'A' && c <= 'Z')
      col = col * 26 + (c - 'A' + 1);
    else if (c >= 'a' && c <= 'z')
      col = col * 26 + (c - 'a' + 1);
    else
      break;
    // Leaving here keeps a long run of letters from overflowing, and the value returned is one the
    // caller refuses.
    if (col > HojaCalculo::kUltimaColumna) return HojaCalculo::kUltimaColumna + 1;
  }
  return col;
}

// Text that is no number becomes an error cell holding that text, so one bad value does not spoil
// the sheet. "1.5E+3" becomes "1500".
Celda numero(const QString& valor) {
  Celda r;
  if (const auto plano = HojaCalculo::NumeroPlano(valor.trimmed())) {
    r.tipo = Celda::Tipo::Numero;
    r.valor = *plano;
  } else {
    r.tipo = Celda::Tipo::Error;
    r.valor = valor;
  }
  return r;
}

Celda leerCelda(const pugi::xml_node& c, const QVector<QString>& textos) {
  Celda r;
  // Without the attribute this is an empty string, which matches none of the names below and
  // reaches the number branch at the end, as does a type not listed here.
  const char* tipo = c.attribute("t").value();
  const QString valor = QString::fromUtf8(hijo(c, "v").child_value());
  if (std::strcmp(tipo, "s") == 0) {
    bool ok = false;
    // The value is a position in the shared texts, from 0. A bad one makes an error of this cell
    // alone.
    const int i = valor.trimmed().toInt(&ok);
    if (ok && i >= 0 && i < textos.size()) {
      r.tipo = Celda::Tipo::Texto;
      r.valor = textos[i];
    } else {
      r.tipo = Celda::Tipo::Error;
    }
  } else if (std::strcmp(tipo, "inlineStr") == 0) {
    r.tipo = Celda::Tipo::Texto;
    // Inline text sits in the "is" element, not in "v".
    r.valor = textoRico(hijo(c, "is"));
  } else if (std::strcmp(tipo, "str") == 0 || std::strcmp(tipo, "d") == 0) {
    r.tipo = Celda::Tipo::Texto;
    r.valor = valor;
  } else if (std::strcmp(tipo, "b") == 0) {
    // Truth values are reduced to "1" or "0", the two forms LeerSalidaLector accepts as well.
    const QString t = valor.trimmed().toLower();
    r.tipo = Celda::Tipo::Logico;
    if (t == QLatin1String("1") || t == QLatin1String("true"))
      r.valor = QStringLiteral("1");
    else if (t == QLatin1String("0") || t == QLatin1String("false"))
      r.valor = QStringLiteral("0");
    else {
      r.tipo = Celda::Tipo::Error;
      r.valor = valor;
    }
  } else if (std::strcmp(tipo, "e") == 0) {
    r.tipo = Celda::Tipo::Error;
    r.valor = valor;
  } else if (!valor.trimmed().isEmpty()) {
    r = numero(valor);
  }
  return r;
}

Resultado leerXlsx(zip_t* z, int hastaColumna) {
  // Takes over z: once it is wrapped in Libro, every return discards it. A null z is a zip that
  // did not open.
  if (!z) return danado();
  Libro libro(z);
  const auto hoja = libro.parte(primeraHoja(libro));
  if (!hoja) return danado();
  pugi::xml_document doc;
  if (!cargar(doc, *hoja) || !es(doc.document_element(), "worksheet")) return danado();
  const QVector<QString> textos = compartidas(libro);

  Rejilla rejilla(hastaColumna);
  int fila = 0;
  for (pugi::xml_node row : hijo(doc.document_element(), "sheetData").children()) {
    if (row.type() != pugi::node_element || !es(row, "row")) continue;
    const pugi::xml_attribute r = row.attribute("r");
    // The row number is optional: a row without one follows the row before, so after row 5 it is
    // row 6. Cells do the same with columns. A number that cannot be parsed reads as 0 and is
    // refused.
    fila = r ? r.as_int() : fila + 1;
    if (fila < 1 || fila > HojaCalculo::kUltimaFila) return danado();
    int col = 0;
    for (pugi::xml_node c : row.children()) {
      if (c.type() != pugi::node_element || !es(c, "c")) continue;
      const pugi::xml_attribute ref = c.attribute("r");
      col = ref ? columnaDe(ref.value()) : col + 1;
      if (col < 1 || col > HojaCalculo::kUltimaColumna) return danado();
      // Passed over only after its address was checked, so a bad reference is damage even beyond
      // the columns asked for. Skipping here also saves decoding the cell.
      if (col > hastaColumna) continue;
      if (!rejilla.poner(fila, col, leerCelda(c, textos))) return danado();
    }
  }
  return rejilla.resultado();
}

// ------------------------------------------------- the .xls reader program

std::mutex mutexLector;
// Guarded by mutexLector. Empty means that ProgramaLectorXls searches the usual folders.
QString programaElegido;
// Milliseconds. Atomic, so LeerXlsBytes reads it without the lock; starting and finishing each get
// the full wait.
std::atomic<int> esperaLector{60000};

// Compared whole by LeerSalidaLector, so output under any other version number is refused.
constexpr char kCabecera[] = "VELMORA-HOJA-XLS 1";

// Must stay the mirror of tipoLetra. The question mark has no counterpart there, and SalidaLector
// skips empty cells before they get here.
char letraTipo(Celda::Tipo t) {
  switch (t) {
    case Celda::Tipo::Numero: return 'N';
    case Celda::Tipo::Texto: return 'T';
    case Celda::Tipo::Logico: return 'L';
    case Celda::Tipo::Error: return 'X';
    default: return '?';
  }
}

std::optional<Celda::Tipo> tipoLetra(const QByteArray& t) {
  if (t == "N") return Celda::Tipo::Numero;
  if (t == "T") return Celda::Tipo::Texto;
  if (t == "L") return Celda::Tipo::Logico;
  if (t == "X") return Celda::Tipo::Error;
  return std::nullopt;
}

// A whole number in decimal from 1 to `maximo`, nothing else.
bool leerIndice(const QByteArray& t, int maximo, int& v) {
  // Eight digits fit an int, so toInt cannot overflow, and refusing a leading zero leaves each
  // index a single spelling.
  if (t.isEmpty() || t.size() > 8 || t[0] == '0') return false;
  for (const char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  v = t.toInt();
  return v >= 1 && v <= maximo;
}

}  // namespace

std::optional<QString> HojaCalculo::NumeroPlano(QStringView texto) {
  if (texto.isEmpty() || texto.size() > 1000) return std::nullopt;
  auto d = DecimalHoja::Leer(texto);
  if (!d) return std::nullopt;
  redondear(*d);
  // Beyond what a binary number holds: no workbook stores it.
  const qint64 magnitud = d->digitos.size() + d->exponente;
  // The magnitude is where the point falls: 1.5E+3 is 15 with exponent 2, so 4, the digits of
  // 1500. The limit also keeps TextoPlano from writing a million zeros for "1E+1000000".
  if (!d->digitos.isEmpty() && (magnitud > 309 || magnitud < -330)) return std::nullopt;
  return d->TextoPlano();
}

HojaCalculo::Resultado HojaCalculo::LeerPrimeraHoja(const QString& ruta) {
  return LeerPrimeraHoja(ruta, kUltimaColumna);
}

HojaCalculo::Resultado HojaCalculo::LeerPrimeraHoja(const QString& ruta, int hastaColumna) {
  QFile f(ruta);
  // The size is tested before readAll, so an oversized file is not loaded. A file that cannot be
  // opened gets the same answer as a damaged one.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaximoArchivo) return danado();
  const QByteArray bytes = f.readAll();
  return LeerBytes(bytes, hastaColumna);
}

HojaCalculo::Resultado HojaCalculo::LeerBytes(const QByteArray& contenido, int hastaColumna) {
  // The content decides, not the file name: an .xlsx is a zip, and an .xls sits in an OLE compound
  // file.
  if (contenido.startsWith(QByteArray("PK\x03\x04", 4))) return LeerXlsxBytes(contenido, hastaColumna);
  if (contenido.startsWith(QByteArray("\xD0\xCF\x11\xE0", 4))) return LeerXlsBytes(contenido, hastaColumna);
  return danado();
}

HojaCalculo::Resultado HojaCalculo::LeerXlsxBytes(const QByteArray& contenido, int hastaColumna) {
  if (contenido.isEmpty() || contenido.size() > kMaximoArchivo) return danado();
  zip_error_t e;
  zip_error_init(&e);
  // The final 0 leaves the buffer with the caller: libzip reads contenido in place, so it must
  // outlive the archive. It does, as leerXlsx discards the archive before returning.
  zip_source_t* fuente =
      zip_source_buffer_create(contenido.constData(), static_cast<zip_uint64_t>(contenido.size()), 0, &e);
  if (!fuente) {
    zip_error_fini(&e);
    return danado();
  }
  zip_t* z = zip_open_from_source(fuente, ZIP_RDONLY, &e);
  // An opened archive owns its source; only after a failed open must it be freed here.
  if (!z) zip_source_free(fuente);
  zip_error_fini(&e);
  return leerXlsx(z, limiteColumnas(hastaColumna));
}

HojaCalculo::Resultado HojaCalculo::LeerXlsEnEsteProceso(const QString& ruta, int hastaColumna) {
  const QByteArray archivo = QFile::encodeName(ruta);
  const void* libro = nullptr;
  const int abierto = freexl_open(archivo.constData(), &libro);
  // Closes the workbook on every return below, the error returns included.
  struct Cierre {
    const void* l;
    ~Cierre() {
      if (l) freexl_close(l);
    }
  } cierre{libro};
  unsigned int hojas = 0;
  if (abierto != FREEXL_OK || !libro || freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK ||
      hojas == 0 || freexl_select_active_worksheet(libro, 0) != FREEXL_OK)
    return danado();
  unsigned int filas = 0;
  unsigned short columnas = 0;
  if (freexl_worksheet_dimensions(libro, &filas, &columnas) != FREEXL_OK) return danado();
  const int hasta = limiteColumnas(hastaColumna);
  const unsigned ultimaColumna = qMin<unsigned>(columnas, static_cast<unsigned>(hasta));
  Rejilla rejilla(hasta);
  for (unsigned fila = 0; fila < filas && fila < static_cast<unsigned>(kUltimaFila); ++fila) {
    for (unsigned col = 0; col < ultimaColumna; ++col) {
      FreeXL_CellValue v{};
      // A cell FreeXL cannot deliver is left out, and the rest of the sheet is still read.
      if (freexl_get_cell_value(libro, fila, static_cast<unsigned short>(col), &v) != FREEXL_OK) continue;
      Celda c;
      switch (v.type) {
        case FREEXL_CELL_INT:
          c = numero(QString::number(v.value.int_value));
          break;
        case FREEXL_CELL_DOUBLE:
          // This may give an exponent form such as "1e+20", which numero turns into plain digits.
          // An infinity is no number there and becomes an error cell.
          c = numero(QString::number(v.value.double_value, 'g', kDigitosSignificativos));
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
      // FreeXL counts rows and columns from 0, the grid from 1.
      if (!rejilla.poner(static_cast<int>(fila) + 1, static_cast<int>(col) + 1, std::move(c))) return danado();
    }
  }
  return rejilla.resultado();
}

QString HojaCalculo::ProgramaLectorXls() {
  {
    // The lock covers only the chosen path; the search of the disk below runs without it.
    const std::lock_guard<std::mutex> l(mutexLector);
    if (!programaElegido.isEmpty()) return programaElegido;
  }
  // applicationDirPath needs an application object. Without one, only the system folders are
  // tried.
  const QString aqui = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  QStringList candidatos;
  if (!aqui.isEmpty())
    candidatos << QDir(aqui).filePath(kProgramaLectorXls)
               << QDir::cleanPath(aqui + QStringLiteral("/../libexec/velmora/") + kProgramaLectorXls);
  candidatos << QStringLiteral("/usr/libexec/velmora/") + kProgramaLectorXls
             << QStringLiteral("/usr/local/libexec/velmora/") + kProgramaLectorXls;
  // The first match wins, so a reader next to the running program goes before an installed one.
  for (const QString& c : candidatos) {
    const QFileInfo f(c);
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
  }
  return QString();
}

void HojaCalculo::UsarProgramaLectorXls(const QString& ruta) {
  // The path is not checked here; LeerXlsBytes does that before each run. An empty path brings the
  // search back.
  const std::lock_guard<std::mutex> l(mutexLector);
  programaElegido = ruta;
}

void HojaCalculo::EsperaLectorXlsMs(int ms) { esperaLector = ms > 0 ? ms : 60000; }

// Writes one line per cell with tab-separated fields: the text "a b" in B3 gives C, 3, 2, T and
// a%20b. Percent encoding turns tabs and line breaks inside a text into plain characters, so they
// cannot split a line or a field.
QByteArray HojaCalculo::SalidaLector(const Resultado& r) {
  QByteArray s = QByteArray(kCabecera) + '\n';
  if (!r.ok) {
    s += "E\t" + r.error.toUtf8().toPercentEncoding() + '\n';
    return s + "FIN\t0\n";
  }
  qint64 n = 0;
  for (qsizetype f = 0; f < r.filas.size(); ++f) {
    for (qsizetype c = 0; c < r.filas[f].size(); ++c) {
      const Celda& celda = r.filas[f][c];
      if (celda.tipo == Celda::Tipo::Vacia) continue;
      s += "C\t" + QByteArray::number(f + 1) + '\t' + QByteArray::number(c + 1) + '\t' + letraTipo(celda.tipo) +
           '\t' + celda.valor.toUtf8().toPercentEncoding() + '\n';
      ++n;
    }
  }
  // The closing count lets the receiver notice missing lines.
  return s + "FIN\t" + QByteArray::number(n) + '\n';
}

HojaCalculo::Resultado HojaCalculo::LeerSalidaLector(const QByteArray& salida) {
  // Output cut off in the middle of a line lacks the final newline. It is removed before the
  // split, which would otherwise yield an empty last line.
  if (!salida.endsWith('\n')) return danado();
  const QList<QByteArray> lineas = salida.left(salida.size() - 1).split('\n');
  if (lineas.size() < 2 || lineas.front() != kCabecera) return danado();
  const QList<QByteArray> fin = lineas.back().split('\t');
  if (fin.size() != 2 || fin[0] != "FIN") return danado();
  // A refusal is the only line between the header and the end.
  if (lineas.size() == 3 && lineas[1].startsWith("E\t")) {
    const QList<QByteArray> c = lineas[1].split('\t');
    if (c.size() != 2 || fin[1] != "0") return danado();
    const QString texto = QString::fromUtf8(QByteArray::fromPercentEncoding(c[1]));
    if (texto.trimmed().isEmpty()) return danado();
    return fallo(texto);
  }
  // Full width here; LeerXlsBytes cuts the result to the columns asked for.
  Rejilla rejilla(kUltimaColumna);
  int filaAnterior = 0, colAnterior = 0;
  for (qsizetype i = 1; i + 1 < lineas.size(); ++i) {
    const QList<QByteArray> c = lineas[i].split('\t');
    if (c.size() != 5 || c[0] != "C") return danado();
    int fila = 0, col = 0;
    if (!leerIndice(c[1], kUltimaFila, fila) || !leerIndice(c[2], kUltimaColumna, col)) return danado();
    // Cells come in sheet order, each once.
    if (fila < filaAnterior || (fila == filaAnterior && col <= colAnterior)) return danado();
    filaAnterior = fila;
    colAnterior = col;
    const auto tipo = tipoLetra(c[3]);
    if (!tipo) return danado();
    Celda celda{*tipo, QString::fromUtf8(QByteArray::fromPercentEncoding(c[4]))};
    // A number or a truth value in any other form is not the reader's.
    if (*tipo == Celda::Tipo::Numero && NumeroPlano(celda.valor) != celda.valor) return danado();
    if (*tipo == Celda::Tipo::Logico && celda.valor != QLatin1String("0") && celda.valor != QLatin1String("1"))
      return danado();
    if (!rejilla.poner(fila, col, std::move(celda))) return danado();
  }
  // All lines but the header and the end are cells, so three lines must announce 1. Comparing as
  // text also refuses spellings such as "01".
  if (fin[1] != QByteArray::number(static_cast<qint64>(lineas.size() - 2))) return danado();
  return rejilla.resultado();
}

HojaCalculo::Resultado HojaCalculo::LeerXlsBytes(const QByteArray& contenido, int hastaColumna) {
  if (contenido.isEmpty() || contenido.size() > kMaximoArchivo) return danado();
  const QString programa = ProgramaLectorXls();
  // Tested here because a path set through UsarProgramaLectorXls comes back unchecked. It has its
  // own message, since the fault lies in the installation and not in the workbook.
  if (programa.isEmpty() || !QFileInfo(programa).isExecutable())
    return fallo(QStringLiteral("No se encuentra el lector de hojas .xls (") + kProgramaLectorXls +
                 QStringLiteral("): reinstale el programa."));
  // The reader gets a private copy, so what it reads is these bytes.
  QTemporaryDir dir;
  // The folder and the copy go when dir is destroyed, which happens after p, declared later, is
  // gone.
  if (!dir.isValid()) return danado();
  const QString copia = dir.filePath(QStringLiteral("hoja.xls"));
  {
    // The enclosing block closes the file, so its buffered bytes are written out before the reader
    // starts.
    QFile c(copia);
    if (!c.open(QIODevice::WriteOnly) || c.write(contenido) != contenido.size()) return danado();
  }
  QProcess p;
  p.setProgram(programa);
  // The reader takes the path first and the column limit second.
  p.setArguments({copia, QString::number(limiteColumnas(hastaColumna))});
  // With the null device as input, a reader that tries to read gets end of file at once instead of
  // waiting.
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(QIODevice::ReadOnly);
  if (!p.waitForStarted(esperaLector)) return danado();
  if (!p.waitForFinished(esperaLector)) {
    // A reader that hangs on the file is stopped: the file cannot be read.
    p.kill();
    // Waits for the killed process to end before p and the folder holding its file are destroyed.
    p.waitForFinished(5000);
    return danado();
  }
  // A crash of the reader on a malformed file ends here as a damaged file, while this process goes
  // on. A refusal with its own text must therefore come with exit code 0.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return danado();
  Resultado r = LeerSalidaLector(p.readAllStandardOutput());
  if (!r.ok) return r.error.isEmpty() ? danado() : r;
  // Whatever the reader sent, only the columns asked for are kept.
  const int hasta = limiteColumnas(hastaColumna);
  // Cutting columns can leave empty cells at the end, so rows are trimmed again: with cells in A
  // and D and a limit of 2, only A remains. Trailing rows left empty go the same way.
  for (auto& f : r.filas) {
    if (f.size() > hasta) f.resize(hasta);
    while (!f.isEmpty() && f.back().tipo == Celda::Tipo::Vacia) f.removeLast();
  }
  while (!r.filas.isEmpty() && r.filas.back().isEmpty()) r.filas.removeLast();
  return r;
}
