/*
 * Composes a slip of fixed-width text lines and prints it through the report service. The adding
 * methods all end in AgregarLineaSimple, which cuts, aligns and stores the line in lineas_. From
 * there salida joins the lines into one text, while Reportar writes them to a shared table under a
 * new id, runs the report on that id and deletes the rows.
 */
#include "reportestemp/clsTextoPlanoLongitudFija.h"

#include <limits>
#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "formato/FormatoValores.h"
#include "IServicioReportes.h"
#include "reportestemp/clsReporteTemporalMini.h"
#include "texto/FuncionesTexto.h"

namespace {
// Only the first character of a filler counts; an empty filler means a space.
QChar primerCaracter(const QString& relleno) { return relleno.isEmpty() ? QChar(u' ') : relleno.front(); }
}  // namespace

QString clsTextoPlanoLongitudFija::alineadoIzquierda(const QString& t) const {
  return t.size() >= anchoMaximo_ ? t : t + QString(anchoMaximo_ - t.size(), u' ');
}

QString clsTextoPlanoLongitudFija::alineadoDerecha(const QString& t) const {
  return t.size() >= anchoMaximo_ ? t : QString(anchoMaximo_ - t.size(), u' ') + t;
}

void clsTextoPlanoLongitudFija::Limpiar() {
  lineas_.clear();
  ultimaEnBlanco_ = false;
}

void clsTextoPlanoLongitudFija::AgregarLineaSimple(const QString& Texto, qint32 Alineacion, const QString& Relleno) {
  // Text beyond the width is cut. Empty text adds no line and leaves the blank-line flag alone.
  const QString t = Texto.left(anchoMaximo_);
  if (t.isEmpty()) return;
  ultimaEnBlanco_ = false;
  QString linea;
  switch (Alineacion) {
    case alIzquierda:
      linea = alineadoIzquierda(t);
      break;
    case alDerecha:
      linea = alineadoDerecha(t);
      break;
    case alCentrado: {
      const int diferencia = anchoMaximo_ - static_cast<int>(t.size());
      // With a width of 10, "ABC" leaves 7: three fillers go on each side, making 9, and the
      // missing one is added on the right. A single spare column goes through left alignment
      // instead, padded with a space.
      if (diferencia > 1) {
        const QChar c = primerCaracter(Relleno);
        const QString lado(diferencia / 2, c);
        linea = lado + t + lado;
        if (linea.size() < anchoMaximo_) linea += QString(anchoMaximo_ - linea.size(), c);
        linea.truncate(anchoMaximo_);
      } else {
        linea = alineadoIzquierda(t);
      }
      break;
    }
    // An unknown alignment stores the text without padding.
    default:
      linea = t;
      break;
  }
  lineas_.append(linea);
}

void clsTextoPlanoLongitudFija::AgregarTexto(const QString& Texto, qint32 Alineacion, const QString& Relleno) {
  QString copia = Texto;
  QStringList partes;
  FuncionesTexto::JustificarTexto(copia, anchoMaximo_, partes);
  // Starts at 1, so entry 0 of partes is not printed.
  for (qsizetype i = 1; i < partes.size(); ++i) {
    QString linea = partes.at(i);
    // Line breaks must go because salida ends each line with a carriage return.
    linea.remove(u'\r').remove(u'\n');
    AgregarLineaSimple(linea, Alineacion, Relleno);
  }
}

// Repeated calls give a single blank line until other text is added.
void clsTextoPlanoLongitudFija::AgregarLineaEnBlanco() {
  if (ultimaEnBlanco_) return;
  AgregarLineaSimple(QStringLiteral(" "), alIzquierda, QStringLiteral(" "));
  // Set after the call, because AgregarLineaSimple clears the flag.
  ultimaEnBlanco_ = true;
}

// The rule spans the whole width or just the amounts' column at the right. A column width of 0
// gives empty text, so no line is added.
void clsTextoPlanoLongitudFija::AgregarHR(const QString& Relleno, bool SoloColumnaNumerica) {
  const QChar c = primerCaracter(Relleno);
  if (SoloColumnaNumerica)
    AgregarLineaSimple(QString(qMax(0, maximoEspacioNumerico_), c), alDerecha, Relleno);
  else
    AgregarLineaSimple(QString(anchoMaximo_, c), alIzquierda, Relleno);
}

void clsTextoPlanoLongitudFija::AgregarLineaValor(const QString& Descripcion, const Monto& Valor, qint32 Alineacion) {
  const QString monto = FormatoValores::formatear(Valor, kMascaraMoneda);
  const int anchoCampo = qMax(maximoEspacioNumerico_, static_cast<int>(monto.size()));
  const QString campoMonto = QString(anchoCampo - monto.size(), u' ') + monto;

  // An amount wider than its column takes the room from the label: the
  // line keeps the width and the amount every digit (a cut would print
  // another figure).
  const int anchoEtiqueta = anchoMaximo_ - anchoCampo;
  // One column is kept for the colon. With a width of 40, a numeric column of 12 and an
  // 8-character amount, the label gets 27 characters plus the colon. A 15-character amount leaves
  // 25 columns, so 24 plus the colon.
  const int espacio = qMin(anchoMaximo_ - maximoEspacioNumerico_, anchoEtiqueta) - 1;
  QString linea;
  if (espacio > 0) {
    const QString etiqueta = Descripcion.left(espacio) + u':';
    const QString relleno(qMax(0, anchoEtiqueta - static_cast<int>(etiqueta.size())), u' ');
    linea = (Alineacion == alDerecha ? relleno + etiqueta : etiqueta + relleno) + campoMonto;
  } else {
    // No room for even one label character: the amount stands alone.
    linea = campoMonto;
  }
  AgregarLineaSimple(linea, alIzquierda, QStringLiteral(" "));
}

QString clsTextoPlanoLongitudFija::salida() const {
  QString r;
  for (const QString& l : lineas_) r += l + u'\r';
  return r;
}

// Strips spaces only; tabs and other blanks stay.
QString clsTextoPlanoLongitudFija::SinBlancosFinales(const QString& texto) {
  qsizetype n = texto.size();
  while (n > 0 && texto.at(n - 1) == u' ') --n;
  return texto.left(n);
}

bool clsTextoPlanoLongitudFija::Reportar(clsDB& db, const QString& Titulo, const QString& Descripcion, qint32 Numero,
                                         IServicioReportes* servicio) {
  // A service passed by the caller takes precedence; otherwise the shared pointer keeps the
  // installed one alive until the end.
  const std::shared_ptr<IServicioReportes> instalado = servicio ? nullptr : Servicio<IServicioReportes>();
  IServicioReportes& reportes = servicio ? *servicio : *instalado;
  if (!reportes.Disponible()) return false;
  // The request holds a 16-bit number. Casting 40000 would turn it into -25536 and ask for another
  // report, so it is refused.
  if (Numero < std::numeric_limits<qint16>::min() || Numero > std::numeric_limits<qint16>::max()) return false;

  const QString id = clsReporteTemporalMini::NuevoGUID();
  {
    // All lines or none: a half-stored slip would print short.
    std::unique_ptr<clsSentenciaPreparada> insertar = db.Preparar(
        QStringLiteral("INSERT INTO rptTemporal_TextoPlano (idInstancia, Linea, Texto, Tamano) VALUES (?, ?, ?, ?)"));
    if (!insertar || !insertar->Preparada()) return false;
    if (!db.vBeginTrans()) return false;
    for (qsizetype i = 0; i < lineas_.size(); ++i) {
      const QString texto = SinBlancosFinales(lineas_.at(i));
      // Linea counts from 1, and Tamano is the length after the trailing spaces were removed.
      if (!insertar->Ejecutar({id, static_cast<qint32>(i + 1), texto, static_cast<qint32>(texto.size())})) {
        db.vRollBackTrans();
        return false;
      }
    }
    // Committed before the report runs, so the rows can also be read from another connection.
    if (!db.vCommitTrans()) return false;
  }

  IServicioReportes::Solicitud solicitud;
  solicitud.Numero = static_cast<qint16>(Numero);
  solicitud.Titulo = Titulo;
  solicitud.VistaPrevia = true;
  // The report reads the slip's stored lines by their instance.
  solicitud.Parametros.Codigo(QStringLiteral("idInstancia"), id);
  solicitud.Parametros.TextoMostrado(QStringLiteral("Descripcion"), Descripcion);
  const bool ok = reportes.Reporte(solicitud);

  // Runs whether or not the report succeeded, and its own result does not change the return value.
  db.EjecutarSQL(QStringLiteral("DELETE FROM rptTemporal_TextoPlano WHERE idInstancia = ") + db.Sintaxis().Strg(id));
  return ok;
}
