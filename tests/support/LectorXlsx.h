#pragma once
// Reads back what a test needs of a workbook the program wrote: an .xlsx is
// a zip of XML parts (cells in the sheet, texts in the shared strings,
// number formats and bold fonts in the styles, title and author in the
// document properties).
#include <zip.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

class LectorXlsx {
 public:
  struct Celda {
    bool existe = false;
    // "s" shared text, "str"/"inlineStr" text, "n" (or empty) number, "b" Boolean.
    QString tipo;
    // The text of a text cell, the stored number of any other.
    QString valor;
    // Number format of the cell's style ("General" when none).
    QString formato = QStringLiteral("General");
    bool negrita = false;
    bool esTexto() const {
      return tipo == QLatin1String("s") || tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr");
    }
    bool esNumero() const { return existe && (tipo.isEmpty() || tipo == QLatin1String("n")); }
    // A number shown through a date format.
    bool esFecha() const {
      const QString f = formato.toLower();
      return esNumero() && f.contains(u'd') && f.contains(u'y');
    }
  };

  explicit LectorXlsx(const QString& ruta) {
    int e = 0;
    zip_t* z = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &e);
    if (!z) return;
    hoja_ = parte(z, "xl/worksheets/sheet1.xml");
    const QByteArray compartidas = parte(z, "xl/sharedStrings.xml");
    const QByteArray estilos = parte(z, "xl/styles.xml");
    const QByteArray propiedades = parte(z, "docProps/core.xml");
    libro_ = parte(z, "xl/workbook.xml");
    zip_close(z);
    ok_ = !hoja_.isEmpty();
    leerCompartidas(compartidas);
    leerEstilos(estilos);
    leerPropiedades(propiedades);
    leerHoja();
  }

  bool ok() const { return ok_; }
  Celda celda(const QString& referencia) const { return celdas_.value(referencia); }
  int filas() const { return filas_; }
  QString titulo() const { return titulo_; }
  QString autor() const { return autor_; }
  QString nombreHoja() const {
    QXmlStreamReader x(libro_);
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("sheet"))
        return x.attributes().value(QStringLiteral("name")).toString();
    }
    return {};
  }

 private:
  static QByteArray parte(zip_t* z, const char* nombre) {
    zip_stat_t st;
    if (zip_stat(z, nombre, 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, nombre, 0);
    if (!f) return {};
    QByteArray r(static_cast<qsizetype>(st.size), '\0');
    const zip_int64_t n = zip_fread(f, r.data(), st.size);
    zip_fclose(f);
    if (n < 0) return {};
    r.resize(static_cast<qsizetype>(n));
    return r;
  }

  void leerCompartidas(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    QString actual;
    bool dentro = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("si")) {
        dentro = true;
        actual.clear();
      } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
        actual += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
        compartidas_ << actual;
        dentro = false;
      }
    }
  }

  void leerEstilos(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    QHash<int, QString> formatos;
    QVector<bool> fuentesNegrita;
    bool enFuentes = false, enXf = false, fuenteAbierta = false;
    while (!x.atEnd()) {
      x.readNext();
      const auto n = x.name();
      if (x.isStartElement()) {
        if (n == QLatin1String("numFmt"))
          formatos.insert(x.attributes().value(QStringLiteral("numFmtId")).toInt(),
                          x.attributes().value(QStringLiteral("formatCode")).toString());
        else if (n == QLatin1String("fonts"))
          enFuentes = true;
        else if (n == QLatin1String("font") && enFuentes) {
          fuentesNegrita << false;
          fuenteAbierta = true;
        } else if (n == QLatin1String("b") && fuenteAbierta)
          fuentesNegrita.back() = true;
        else if (n == QLatin1String("cellXfs"))
          enXf = true;
        else if (n == QLatin1String("xf") && enXf) {
          const int idFormato = x.attributes().value(QStringLiteral("numFmtId")).toInt();
          const int idFuente = x.attributes().value(QStringLiteral("fontId")).toInt();
          QString f = formatos.value(idFormato);
          if (f.isEmpty()) f = idFormato == 14 ? QStringLiteral("m/d/yyyy") : QStringLiteral("General");
          estilos_ << qMakePair(f, idFuente < fuentesNegrita.size() && fuentesNegrita[idFuente]);
        }
      } else if (x.isEndElement()) {
        if (n == QLatin1String("fonts")) enFuentes = false;
        if (n == QLatin1String("font")) fuenteAbierta = false;
        if (n == QLatin1String("cellXfs")) enXf = false;
      }
    }
  }

  void leerPropiedades(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
      x.readNext();
      if (!x.isStartElement()) continue;
      if (x.name() == QLatin1String("title"))
        titulo_ = x.readElementText();
      else if (x.name() == QLatin1String("creator"))
        autor_ = x.readElementText();
    }
  }

  void leerHoja() {
    QXmlStreamReader x(hoja_);
    Celda c;
    QString ref;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("row")) {
        filas_ = std::max(filas_, x.attributes().value(QStringLiteral("r")).toInt());
      } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
        c = Celda();
        c.existe = true;
        ref = x.attributes().value(QStringLiteral("r")).toString();
        c.tipo = x.attributes().value(QStringLiteral("t")).toString();
        const int s = x.attributes().value(QStringLiteral("s")).toInt();
        if (s >= 0 && s < estilos_.size()) {
          c.formato = estilos_[s].first;
          c.negrita = estilos_[s].second;
        }
      } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
        c.valor += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
        if (c.tipo == QLatin1String("s")) c.valor = compartidas_.value(c.valor.toInt());
        celdas_.insert(ref, c);
      }
    }
  }

  bool ok_ = false;
  QByteArray hoja_;
  QByteArray libro_;
  QStringList compartidas_;
  QVector<QPair<QString, bool>> estilos_;
  QHash<QString, Celda> celdas_;
  int filas_ = 0;
  QString titulo_;
  QString autor_;
};
