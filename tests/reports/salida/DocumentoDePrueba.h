#pragma once
// Small laid-out documents drawn by hand, and the readers the output tests
// share (PDF text through pdftotext, page sizes through pdfinfo).
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "componente/DocumentoReporte.h"
#include "numeros/Monto.h"

namespace prueba_salida {

inline ElementoPagina texto(double x, double y, double w, double h, const QString& t,
                            const QString& tipoSeccion = QStringLiteral("PageHeader"), QVariant valor = {}) {
  ElementoPagina e;
  e.tipo = ElementoPagina::Tipo::Texto;
  e.caja = QRectF(x, y, w, h);
  e.texto = t;
  e.valor = std::move(valor);
  e.seccion = tipoSeccion;
  e.tipoSeccion = tipoSeccion;
  e.estilo.alineacion = Qt::AlignLeft | Qt::AlignTop;
  return e;
}

inline ElementoPagina rectangulo(const QRectF& r, const QColor& fondo) {
  ElementoPagina e;
  e.tipo = ElementoPagina::Tipo::Rectangulo;
  e.caja = r;
  e.estilo.fondo = fondo;
  e.grosor = 0;
  return e;
}

inline ElementoPagina linea(QPointF a, QPointF b, double grosor = 20) {
  ElementoPagina e;
  e.tipo = ElementoPagina::Tipo::Linea;
  e.caja = QRectF(a, b);
  e.grosor = grosor;
  return e;
}

// Three Letter pages: a title and "Página n de 3" in the page header, two
// detail lines of article, quantity (a number), amount (a Monto) and date,
// a black box in the top-left corner of the page, a rule under the header.
inline DocumentoReporte tresPaginas(const QString& nombre = QStringLiteral("Ventas por Artículo")) {
  DocumentoReporte d;
  d.nombre = nombre;
  int n = 0;
  for (int p = 1; p <= 3; ++p) {
    PaginaReporte pag;
    pag.elementos << rectangulo(QRectF(0, 0, 720, 720), Qt::black);
    pag.elementos << texto(1440, 1440, 6000, 300, nombre);
    pag.elementos << texto(8640, 1440, 2160, 300, QStringLiteral("Página %1 de 3").arg(p));
    pag.elementos << linea(QPointF(1440, 1800), QPointF(10800, 1800));
    for (int r = 0; r < 2; ++r) {
      ++n;
      const double y = 2160 + r * 300;
      const QString det = QStringLiteral("Detail");
      pag.elementos << texto(1440, y, 3600, 280, QStringLiteral("Artículo %1").arg(n), det);
      pag.elementos << texto(5040, y, 1440, 280, QString::number(n * 10), det, QVariant(n * 10));
      const Monto m = Monto::desdeDiezmilesimas(n * 12345);
      pag.elementos << texto(6480, y, 2160, 280, m.aTextoLocal(), det, QVariant::fromValue(m));
      const QDate f(2026, 1, n);
      pag.elementos << texto(8640, y, 2160, 280, f.toString(QStringLiteral("dd/MM/yyyy")), det, QVariant(f));
    }
    d.paginas << pag;
  }
  return d;
}

inline QString ejecutar(const QString& programa, const QStringList& args, int* codigo = nullptr) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(60000);
  if (codigo) *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (1-based) of a PDF, or of all of them with 0.
inline QString textoPdf(const QString& ruta, int pagina = 0) {
  QStringList a;
  if (pagina > 0) a << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
  a << QStringLiteral("-layout") << ruta << QStringLiteral("-");
  return ejecutar(QStringLiteral("pdftotext"), a);
}

// A field of pdfinfo ("Title", "Pages", "Page size").
inline QString infoPdf(const QString& ruta, const QString& campo) {
  for (const QString& l : ejecutar(QStringLiteral("pdfinfo"), {ruta}).split(u'\n'))
    if (l.startsWith(campo + u':')) return l.mid(campo.size() + 1).trimmed();
  return {};
}

inline QByteArray leerTodo(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace prueba_salida
