/*
 * Composes a whole report into one tagged text, cuts it into pages, and sends them to a raw
 * printer or returns them as plain lines. ComponerDocumento walks the recordset and leaves it on
 * its last row, which the page header and footer read afterwards. LlenarPagina then fills
 * estado_.BufferCuerpo from the cursor in Maquetado, BajarPieInforme may shift the report footer
 * down, and TextoPagina joins the buffers into one page of bytes. Imprimir and Paginas share this
 * path and those buffers, so one run overwrites what the other left. The flags fallo_ and
 * incompleto_ decide the result of a print.
 */
#include "paginas/ComposicionPaginas.h"

#include "CadenasImpTexto.h"
#include "EstadoImpresoraTexto.h"
#include "archivos/FileTool.h"
#include "clsRecordset.h"
#include "codigos/Core.h"
#include "crudo/clsJqdRawPrinter.h"
#include "mensajes/ServicioMensajes.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPaginas, "velmora.imptexto.paginas")

constexpr QByteArrayView kBr = "<br>";
// Ends a line that takes up paper just when it has something visible; see LlenarPagina.
constexpr QByteArrayView kBrc = "<brc>";

// The result is a view into the bytes of `t`, so it must not outlive them. A text of blanks alone
// gives an empty view.
QByteArrayView sinBlancosDetras(QByteArrayView t) {
  qsizetype f = t.size();
  while (f > 0 && t[f - 1] == ' ') --f;
  return t.first(f);
}

// The next free line tag from a position. The search for "<brc>" is kept:
// most documents have none, and looking again for each line would read the
// rest of the document once a line.
class BuscadorLineas {
 public:
  explicit BuscadorLineas(const TextoCompuesto& t) : t_(t) {}
  // Where the line that starts at `desde` ends, and how long its tag is.
  qsizetype Fin(qsizetype desde, qsizetype& largoMarca, bool& condicional) {
    // -2 means "search again", -1 "none in the rest of the document", and any other value is a
    // position still ahead. A found tag goes stale once `desde` has passed it, but -1 is kept for
    // good, so calls on one object must not go backwards.
    if (br_ != -1 && br_ < desde) br_ = -2;
    if (brc_ != -1 && brc_ < desde) brc_ = -2;
    if (br_ == -2) br_ = t_.BuscarMarca(kBr, desde);
    if (brc_ == -2) brc_ = t_.BuscarMarca(kBrc, desde);
    // The nearer tag ends the line: with "<br>" at 40 and "<brc>" at 25 the line ends at 25 and is
    // conditional, and the "<br>" at 40 is kept for a later call.
    condicional = brc_ >= 0 && (br_ < 0 || brc_ < br_);
    if (condicional) {
      largoMarca = kBrc.size();
      return brc_;
    }
    if (br_ >= 0) {
      largoMarca = kBr.size();
      return br_;
    }
    // With no tag left the line runs to the end of the text, and the length 0 keeps the caller's
    // cursor from going past it.
    largoMarca = 0;
    return t_.Tamano();
  }

 private:
  const TextoCompuesto& t_;
  qsizetype br_ = -2;
  qsizetype brc_ = -2;
};
}  // namespace

struct ComposicionPaginas::Maquetado {
  // Holds a reference to the document through `lineas`, so the document has to outlive it and must
  // not change meanwhile. Each pass over the document needs a new object, because the tag search
  // inside goes forward only.
  explicit Maquetado(const TextoCompuesto& t) : lineas(t) {}
  qsizetype cursor = 0;
  qsizetype posicionPie = -1;
  // Body line (from 1) on which the report footer began on this page, and
  // how many of its lines stand there; 0 when it did not begin here.
  int primeraLineaPie = 0;
  int lineasPie = 0;
  BuscadorLineas lineas;
};

ComposicionPaginas::ComposicionPaginas(EstadoImpresoraTexto& estado, const SecuenciasEmulacion& emulacion,
                                       clsJqdRawPrinter& impresora, bool avisar)
    : estado_(estado), emulacion_(emulacion), impresora_(impresora), avisar_(avisar) {
  // The line end and the indent are worked out once, so a later change of Identar or
  // CaracterIdentar in estado_ does not reach this object. The indent repeats the whole filler:
  // "ab" with Identar 3 gives "ababab". A negative Identar counts as 0.
  nuevaLinea_ = emulacion_.NuevaLinea();
  const QByteArray relleno = estado_.CaracterIdentar.isEmpty() ? QByteArray(" ") : estado_.CaracterIdentar;
  identar_ = relleno.repeated(std::max(0, estado_.Pagina.Identar));
}

ComposicionPaginas::~ComposicionPaginas() = default;

void ComposicionPaginas::Avisar(const QString& texto, int estilo) {
  // With avisar_ off nothing is shown, and the caller learns the reason from Error().
  if (avisar_) ServicioMensajes::MsgBox(texto, estilo, FileTool::kProductoPredeterminado);
}

void ComposicionPaginas::Fallo(const QString& motivo) {
  // The first reason stays: later failures set the flags but leave error_ alone. Setting
  // incompleto_ as well is what makes Imprimir return false.
  if (!fallo_ && !incompleto_) error_ = motivo;
  fallo_ = true;
  incompleto_ = true;
}

void ComposicionPaginas::Incompleto(const QString& motivo) {
  if (!fallo_ && !incompleto_) error_ = motivo;
  incompleto_ = true;
}

// Takes one line from each column in turn and closes the joined line with a single tag. Columns
// "A<br>B<br>" and "C<br>" give "AC<br>B<br>". No padding is added for a column that has run out,
// so the columns line up by the widths of their fields alone.
TextoCompuesto ComposicionPaginas::UnirColumnas(const QVector<TextoCompuesto>& columnas) {
  if (columnas.size() == 1) return columnas.front();
  TextoCompuesto r;
  QVector<qsizetype> cursor(columnas.size(), 0);
  auto quedaTexto = [&] {
    for (qsizetype i = 0; i < columnas.size(); ++i)
      if (cursor[i] < columnas[i].Tamano()) return true;
    return false;
  };
  // The body runs before the test, so columns without any text still give one empty line.
  do {
    for (qsizetype i = 0; i < columnas.size(); ++i) {
      const TextoCompuesto& c = columnas[i];
      if (cursor[i] >= c.Tamano()) continue;
      const qsizetype br = c.BuscarMarca(kBr, cursor[i]);
      const qsizetype fin = br < 0 ? c.Tamano() : br;
      r.Agregar(c, cursor[i], fin);
      // The column's own tag is stepped over, not copied; otherwise the joined line would break
      // after each column.
      cursor[i] = br < 0 ? c.Tamano() : br + kBr.size();
    }
    r.Agregar(kBr);
  } while (quedaTexto());
  if (!r.Vacio() && !r.TerminaConMarca(kBr)) r.Agregar(kBr);
  return r;
}

TextoCompuesto ComposicionPaginas::ComponerDocumento(qsizetype& posicionPie) {
  const SeccionesPlantilla& p = estado_.Plantilla;
  const MargenesPagina& g = estado_.Pagina;
  clsRecordset* rs = estado_.Registros;
  const auto seccion = [&](const QByteArray& texto) {
    return ComposicionSeccion(texto, estado_.NombreCompania, estado_.ValoresEspeciales, emulacion_);
  };

  TextoCompuesto documento;
  // On continuous paper the margins are part of the document. They go in as raw line ends, not as
  // "<br>", so LlenarPagina does not count them as body lines. For loose sheets TextoPagina adds
  // the margins to each page instead.
  if (!g.cHojasSueltas) documento.Agregar(nuevaLinea_.repeated(std::max(0, g.MargenSuperior)));
  seccion(p.EncabezadoInforme).Componer(rs, documento);

  const ComposicionSeccion detalle = seccion(p.Detalle);
  const int columnas = std::max(1, estado_.Columnas);
  rs->MoveFirst();
  if (columnas == 1) {
    TextoCompuesto unaColumna;
    // Just a size estimate to spare reallocations while rows are added; a wrong guess does no
    // harm. The lower bound of 0 covers a negative record count.
    unaColumna.Reservar(static_cast<qsizetype>(std::max(0, rs->RecordCount())) * (p.Detalle.size() + 16));
    for (; !rs->Eof(); rs->MoveNext()) detalle.Componer(rs, unaColumna);
    documento.Agregar(unaColumna);
  } else {
    QVector<TextoCompuesto> columna(columnas);
    int n = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
      detalle.Componer(rs, columna[n]);
      // Rows are dealt out across the columns: with 2 columns, rows 1, 3 and 5 go to the first and
      // rows 2 and 4 to the second.
      n = (n + 1) % columnas;
    }
    documento.Agregar(UnirColumnas(columna));
  }
  // The loop above ended past the last row, where fields have no value. The report footer, and
  // later the page header and footer, need a current row to read.
  rs->MoveLast();

  // Offset of the footer's first byte; LlenarPagina compares its cursor with it, so it must be
  // taken before the footer is added.
  posicionPie = documento.Tamano();
  seccion(p.PieInforme).Componer(rs, documento);
  if (!g.cHojasSueltas) documento.Agregar(nuevaLinea_.repeated(std::max(0, g.MargenInferior)));
  return documento;
}

void ComposicionPaginas::LlenarPagina(const TextoCompuesto& documento, Maquetado& m) {
  const int lineasCuerpo = estado_.LineasCuerpo;
  QList<QByteArray>& cuerpo = estado_.BufferCuerpo;
  // All the entries are written again below, so nothing of the page before remains.
  cuerpo.resize(lineasCuerpo);
  const bool sueltas = estado_.Pagina.cHojasSueltas;
  m.primeraLineaPie = 0;
  m.lineasPie = 0;
  int l = 0;
  while (l < lineasCuerpo) {
    // The cursor stands at 0 or just after a tag, so the footer is noticed when the text before it
    // ended with one. This test comes before the end test: an empty footer also sets
    // primeraLineaPie, with lineasPie left at 0, which is why callers check both before moving the
    // footer.
    if (m.cursor == m.posicionPie) {
      m.primeraLineaPie = l + 1;
      m.lineasPie = 0;
    }
    if (m.cursor >= documento.Tamano()) {
      // A loose sheet is filled up with blank lines so that its page footer lands at the bottom.
      // Continuous paper gets empty entries and stops after the last text.
      cuerpo[l++] = sueltas ? nuevaLinea_ : QByteArray();
      continue;
    }
    qsizetype largoMarca = 0;
    bool condicional = false;
    const qsizetype fin = m.lineas.Fin(m.cursor, largoMarca, condicional);
    // A "<brc>" line with nothing visible is dropped without using up a body line, while a blank
    // "<br>" line still takes one.
    if (!condicional || documento.TieneTextoVisible(m.cursor, fin, emulacion_)) {
      QByteArray linea = identar_;
      linea.append(sinBlancosDetras(QByteArrayView(documento.Bytes()).sliced(m.cursor, fin - m.cursor)));
      linea.append(nuevaLinea_);
      cuerpo[l++] = std::move(linea);
      ++m.lineasPie;
    }
    // The cursor moves on for dropped lines too; without that the loop would read the same line
    // for ever.
    m.cursor = fin + largoMarca;
  }
}

void ComposicionPaginas::BajarPieInforme(Maquetado& m) {
  const int lineasCuerpo = estado_.LineasCuerpo;
  const int f = m.primeraLineaPie;
  const int e = f + m.lineasPie - 1;
  QList<QByteArray>& cuerpo = estado_.BufferCuerpo;
  if (e < lineasCuerpo) {
    const int salto = lineasCuerpo - e;
    // Goes from the last line up, since a long footer overlaps its new place and copying from the
    // top would overwrite lines not yet moved.
    for (int i = e; i >= f; --i) cuerpo[i - 1 + salto] = cuerpo[i - 1];
    for (int i = f; i < f + salto; ++i) cuerpo[i - 1] = nuevaLinea_;
  }
  m.primeraLineaPie = 0;
  m.lineasPie = 0;
}

// Gives exactly `lineas` entries, or none when that is 0 or less: further lines of the section are
// cut off and missing ones filled with blanks. The page height depends on this. Fields read the
// row on which the recordset stands, so ComponerDocumento must have run first.
QVector<QByteArray> ComposicionPaginas::PartirEncabezadoPagina(const QByteArray& seccion, int lineas) {
  TextoCompuesto t = ComposicionSeccion(seccion, estado_.NombreCompania, estado_.ValoresEspeciales, emulacion_)
                         .ProcesarSeccion(estado_.Registros);
  if (!t.TerminaConMarca(kBr)) t.Agregar(kBr);
  QVector<QByteArray> r;
  qsizetype cursor = 0;
  for (int i = 0; i < lineas; ++i) {
    if (cursor < t.Tamano()) {
      const qsizetype br = t.BuscarMarca(kBr, cursor);
      const qsizetype fin = br < 0 ? t.Tamano() : br;
      QByteArray linea = identar_;
      linea.append(sinBlancosDetras(QByteArrayView(t.Bytes()).sliced(cursor, fin - cursor)));
      linea.append(nuevaLinea_);
      r.append(std::move(linea));
      cursor = fin + kBr.size();
    } else {
      r.append(nuevaLinea_);
    }
  }
  return r;
}

QByteArray ComposicionPaginas::TextoPagina() {
  const MargenesPagina& g = estado_.Pagina;
  QByteArray texto;
  if (g.cHojasSueltas) {
    // The page header and footer read the last row, whatever the page; they
    // are the same on every page of a print.
    if (!paginaCompuesta_) {
      // Composed once per run; Imprimir and Paginas clear paginaCompuesta_ at their start so that
      // new data is read.
      const QVector<QByteArray> enc = PartirEncabezadoPagina(estado_.Plantilla.EncabezadoPagina, g.Encabezado);
      const QVector<QByteArray> pie = PartirEncabezadoPagina(estado_.Plantilla.PiePagina, g.PieDePagina);
      estado_.BufferEncabezado = QList<QByteArray>(enc.begin(), enc.end());
      estado_.BufferPie = QList<QByteArray>(pie.begin(), pie.end());
      paginaCompuesta_ = true;
    }
    texto.append(nuevaLinea_.repeated(std::max(0, g.MargenSuperior)));
    for (const QByteArray& l : estado_.BufferEncabezado) texto.append(l);
  }
  // Continuous paper gets the body alone, without page header, footer or page margins.
  for (const QByteArray& l : estado_.BufferCuerpo) texto.append(l);
  if (g.cHojasSueltas) {
    for (const QByteArray& l : estado_.BufferPie) texto.append(l);
    texto.append(nuevaLinea_.repeated(std::max(0, g.MargenInferior)));
  }
  return texto;
}

bool ComposicionPaginas::Escribir(const QByteArray& bytes) {
  if (impresora_.EscribirImpresora(bytes)) return true;
  // Fallo stops the loops of Imprimir, so no more bytes follow a refused write.
  Fallo(impresora_.UltimoError());
  return false;
}

bool ComposicionPaginas::IniciarTrabajo() {
  QString nombre = estado_.NombreDocumento;
  if (!impresora_.IniciarDocumento(nombre)) {
    Avisar(CadenasImpTexto::texto(528), vb::Exclamation);
    // Marked incomplete, not failed, because the user has just been told: terminar would show a
    // second message for a failure, and with a pause the next page may still get its own job.
    Incompleto(CadenasImpTexto::texto(528) + QStringLiteral(": ") + impresora_.UltimoError());
    return false;
  }
  // The start sequence goes first in the job. If it is refused the result is false, and
  // EmitirPagina then neither writes the page nor closes the document.
  return Escribir(estado_.SecuenciaInicio);
}

// With `pausa` the page opens and closes its own job, and trabajoAbierto ends false. Without it
// the page goes into the job that Imprimir opened, which stays open.
bool ComposicionPaginas::EmitirPagina(bool pausa, bool& trabajoAbierto) {
  const QByteArray texto = TextoPagina();
  if (pausa) trabajoAbierto = IniciarTrabajo();
  bool escrito = false;
  if (trabajoAbierto && !fallo_) {
    impresora_.IniciarPagina();
    escrito = Escribir(texto);
    impresora_.CerrarPagina();
  }
  if (pausa && trabajoAbierto) {
    // A page the queue did not take whole is left unfinished, so that the
    // queue drops it instead of printing part of it.
    if (escrito && !impresora_.CerrarDocumento()) Fallo(impresora_.UltimoError());
    trabajoAbierto = false;
  }
  return escrito;
}

void ComposicionPaginas::Pausa() {
  const QString texto = CadenasImpTexto::texto(527);
  // An unattended run has nobody to close the message box, so the pause is logged and the print
  // goes on.
  if (!avisar_ || ServicioMensajes::desatendido()) {
    qCInfo(lcPaginas).noquote() << "Pausa entre páginas omitida (sin atención):" << texto;
    return;
  }
  ServicioMensajes::MsgBox(texto, vb::Information, FileTool::kProductoPredeterminado);
}

QList<QStringList> ComposicionPaginas::Paginas() {
  // Clears the state of the last run, the cached page header and footer included.
  error_.clear();
  fallo_ = false;
  incompleto_ = false;
  paginaCompuesta_ = false;
  QList<QStringList> paginas;
  if (estado_.Plantilla.Vacia() || estado_.LineasCuerpo < 1) return paginas;
  qsizetype posicionPie = 0;
  TextoCompuesto documento = ComponerDocumento(posicionPie);
  if (!documento.Vacio() && !documento.TerminaConMarca(kBr) && !documento.TerminaConMarca(kBrc))
    documento.Agregar(kBr);
  const MargenesPagina& g = estado_.Pagina;
  Maquetado m(documento);
  m.posicionPie = posicionPie;
  // The split below uses the last byte of the line end, so it must not be empty. With "\r\n" the
  // text is split at "\n" and the "\r" left over is then removed.
  const QByteArray salto = nuevaLinea_.isEmpty() ? QByteArray("\n") : nuevaLinea_;
  while (m.cursor < documento.Tamano()) {
    LlenarPagina(documento, m);
    if (estado_.ExtendidoVertical && g.cHojasSueltas && m.primeraLineaPie > 0 && m.lineasPie >= 1) BajarPieInforme(m);
    QStringList lineas;
    for (QByteArray linea : TextoPagina().split(salto.back())) {
      // What is left of the line's own end, the sequences of the printer's
      // functions and any other control byte print nothing.
      if (salto.size() > 1 && linea.endsWith(salto.chopped(1))) linea.chop(salto.size() - 1);
      linea = emulacion_.TextoImprimible(linea);
      // The fields' text went to the printer in its code page.
      lineas << ImpTexto::Core::TextoDesde850(linea);
    }
    // The split leaves the text after the last line end: none.
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    paginas << lineas;
  }
  return paginas;
}

bool ComposicionPaginas::Imprimir(QString& NombreDispositivo, int& AgregarCopias, bool CopiasIntercaladas,
                                  bool PausaPagina) {
  error_.clear();
  fallo_ = false;
  incompleto_ = false;
  paginaCompuesta_ = false;

  int repeticiones = 0;
  // Repeats each page in place of the whole document: 2 extra copies of pages A and B give A A A B
  // B B, otherwise A B A B A B. AgregarCopias is a reference, so the caller sees the 0.
  if (CopiasIntercaladas) {
    repeticiones = AgregarCopias;
    AgregarCopias = 0;
  }
  if (estado_.Plantilla.Vacia()) return true;
  // The text printer never keeps such settings; a page without body lines
  // would never take any of the document.
  if (estado_.LineasCuerpo < 1) {
    error_ = QStringLiteral("La página no deja líneas para el cuerpo del documento.");
    return false;
  }

  const MargenesPagina& g = estado_.Pagina;
  estado_.SecuenciaInicio = emulacion_.Funciones[SecuenciasEmulacion::kInicializar].Activar;
  const QByteArray& altura = emulacion_.Funciones[SecuenciasEmulacion::kAlturaPagina].Activar;
  // The height is sent as a single byte, hence the limits of 1 and 255; outside them, or if the
  // emulation lacks the sequence, the printer keeps its own setting.
  if (g.cHojasSueltas && g.AlturaPagina >= 1 && g.AlturaPagina <= 255 && !altura.isEmpty()) {
    estado_.SecuenciaInicio.append(altura);
    estado_.SecuenciaInicio.append(static_cast<char>(g.AlturaPagina));
  }

  qsizetype posicionPie = 0;
  TextoCompuesto documento = ComponerDocumento(posicionPie);
  if (!documento.Vacio() && !documento.TerminaConMarca(kBr) && !documento.TerminaConMarca(kBrc))
    documento.Agregar(kBr);

  if (!impresora_.AbrirImpresora(NombreDispositivo)) {
    Avisar(CadenasImpTexto::texto(45195) + QStringLiteral("\n\n") + NombreDispositivo, vb::Exclamation);
    // There is no job yet, so this path sets error_ itself and skips terminar.
    error_ = impresora_.UltimoError().isEmpty() ? CadenasImpTexto::texto(45195) : impresora_.UltimoError();
    impresora_.CerrarImpresora();
    return false;
  }

  // Common exit once the printer is open: closes it on success and failure alike. Only a failure
  // is told here, since a job that did not start was already reported by IniciarTrabajo.
  const auto terminar = [&] {
    if (fallo_) {
      QString texto = CadenasImpTexto::texto(529);
      if (!error_.isEmpty()) texto += QStringLiteral("\n\n") + error_;
      Avisar(texto, vb::Exclamation);
    }
    impresora_.CerrarImpresora();
    return !incompleto_;
  };

  bool trabajoAbierto = false;
  // Without pauses one job holds all the pages and copies, so if it does not start there is
  // nothing more to try.
  if (!PausaPagina) {
    trabajoAbierto = IniciarTrabajo();
    if (!trabajoAbierto || fallo_) return terminar();
  }

  const int copias = AgregarCopias;
  for (int copia = 0; copia <= copias && !fallo_; ++copia) {
    // A new layout for each copy starts again at the top; the composed document is reused, so the
    // recordset is not read again.
    Maquetado m(documento);
    m.posicionPie = posicionPie;
    while (m.cursor < documento.Tamano() && !fallo_) {
      LlenarPagina(documento, m);
      if (estado_.ExtendidoVertical && g.cHojasSueltas && m.primeraLineaPie > 0 && m.lineasPie >= 1)
        BajarPieInforme(m);
      // The body buffer stays as it is between repeats, so EmitirPagina sends the same page again.
      for (int r = 0; r <= repeticiones && !fallo_; ++r) {
        EmitirPagina(PausaPagina, trabajoAbierto);
        if (PausaPagina && r < repeticiones && !fallo_) Pausa();
      }
    }
    if (PausaPagina && copia < copias && !fallo_) Pausa();
  }

  // After a failure the document is not closed here, which leaves the job unfinished. With pauses
  // EmitirPagina has already closed each job.
  if (!PausaPagina && trabajoAbierto && !fallo_ && !impresora_.CerrarDocumento()) Fallo(impresora_.UltimoError());
  return terminar();
}
