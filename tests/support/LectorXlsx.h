/*
 * Copies the needed parts out of a workbook's zip and parses them in the constructor, so later
 * calls read only memory. The order matters: shared strings and styles are parsed before the
 * sheet, because each cell looks up its text and its style in those lists as it is read. An absent
 * part comes back as empty bytes and leaves its list empty, while ok() answers for the sheet part
 * alone. Cells are kept by their reference, such as "B3".
 */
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
  // Also used for the entries of estilos_, where only the look is filled in and existe, tipo and
  // valor keep their defaults.
  struct Celda {
    bool existe = false;
    // "s" shared text, "str"/"inlineStr" text, "n" (or empty) number, "b" Boolean.
    QString tipo;
    // The text of a text cell, the stored number of any other.
    QString valor;
    // Number format of the cell's style ("General" when none).
    QString formato = QStringLiteral("General");
    bool negrita = false;
    // The rest of the cell's look: font size in points, horizontal and
    // vertical alignment ("" general, "center", "right"...), text wrapping,
    // and a line on each of the four sides.
    double tamano = 0;
    QString horizontal;
    QString vertical;
    bool ajuste = false;
    bool bordes = false;
    bool esTexto() const {
      return tipo == QLatin1String("s") || tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr");
    }
    // The check of existe matters because a cell the sheet lacks has an empty type too, which
    // would otherwise pass for a number.
    bool esNumero() const { return existe && (tipo.isEmpty() || tipo == QLatin1String("n")); }
    // A number shown through a date format.
    bool esFecha() const {
      // Both letters are asked for: "dd/mm/yyyy" is a date, while "hh:mm" and "0.00" are not.
      const QString f = formato.toLower();
      return esNumero() && f.contains(u'd') && f.contains(u'y');
    }
  };

  // hoja: the sheet's position in the workbook, from 1.
  explicit LectorXlsx(const QString& ruta, int hoja = 1) {
    int e = 0;
    zip_t* z = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &e);
    // A file that does not open leaves ok() false and every list empty.
    if (!z) return;
    hoja_ = parte(z, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja).toUtf8().constData());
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
  // A reference the sheet does not hold gives a default Celda, with existe false.
  Celda celda(const QString& referencia) const { return celdas_.value(referencia); }
  // The highest row number seen, not a count of rows: a sheet holding only rows 1 and 5 gives 5.
  int filas() const { return filas_; }
  QString titulo() const { return titulo_; }
  QString autor() const { return autor_; }
  // The width of a column (from 0) in pixels as the spreadsheet shows it;
  // 0 when the column keeps the default width.
  int anchoPixeles(int columna) const { return anchos_.value(columna + 1, 0); }
  QStringList nombresHojas() const {
    QStringList r;
    QXmlStreamReader x(libro_);
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("sheet"))
        r << x.attributes().value(QStringLiteral("name")).toString();
    }
    return r;
  }
  // The first sheet the workbook lists, whichever one the constructor was asked to read.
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
    // The entry's size is its unpacked length; the buffer is then cut to what was really read, and
    // a failed read counts as an absent part.
    QByteArray r(static_cast<qsizetype>(st.size), '\0');
    const zip_int64_t n = zip_fread(f, r.data(), st.size);
    zip_fclose(f);
    if (n < 0) return {};
    r.resize(static_cast<qsizetype>(n));
    return r;
  }

  // A text with mixed formatting is split into runs, each with its own t element, so the runs are
  // joined until the si closes. An empty si still adds an entry, because cells refer to texts by
  // position.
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

  struct Fuente {
    bool negrita = false;
    double tamano = 0;
  };
  void leerEstilos(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    QHash<int, QString> formatos;
    QVector<Fuente> fuentes;
    QVector<bool> bordes;  // every side drawn
    int lados = 0;
    // The styles part reuses element names: font also appears in conditional formats and xf in the
    // named cell styles. These flags accept only those inside fonts, borders and cellXfs, the
    // lists that the indexes count in.
    bool enFuentes = false, enXf = false, fuenteAbierta = false, enBordes = false;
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
          fuentes << Fuente();
          fuenteAbierta = true;
        } else if (n == QLatin1String("b") && fuenteAbierta)
          fuentes.back().negrita = true;
        else if (n == QLatin1String("sz") && fuenteAbierta)
          fuentes.back().tamano = x.attributes().value(QStringLiteral("val")).toDouble();
        else if (n == QLatin1String("borders"))
          enBordes = true;
        else if (n == QLatin1String("border") && enBordes)
          lados = 0;
        else if (enBordes && (n == QLatin1String("left") || n == QLatin1String("right") || n == QLatin1String("top") ||
                              n == QLatin1String("bottom")) &&
                 !x.attributes().value(QStringLiteral("style")).isEmpty())
          ++lados;
        else if (n == QLatin1String("cellXfs"))
          enXf = true;
        else if (n == QLatin1String("xf") && enXf) {
          // Fonts and borders come before cellXfs in a styles part, so both lists are complete
          // when these indexes are looked up.
          const int idFormato = x.attributes().value(QStringLiteral("numFmtId")).toInt();
          const int idFuente = x.attributes().value(QStringLiteral("fontId")).toInt();
          const int idBorde = x.attributes().value(QStringLiteral("borderId")).toInt();
          Celda e;
          e.formato = formatos.value(idFormato);
          // Built-in formats have no numFmt element. Number 14, the short date, is spelled out so
          // that esFecha recognises it; any other id without a code reads as "General".
          if (e.formato.isEmpty()) e.formato = idFormato == 14 ? QStringLiteral("m/d/yyyy") : QStringLiteral("General");
          if (idFuente < fuentes.size()) {
            e.negrita = fuentes[idFuente].negrita;
            e.tamano = fuentes[idFuente].tamano;
          }
          e.bordes = idBorde < bordes.size() && bordes[idBorde];
          estilos_ << e;
        } else if (n == QLatin1String("alignment") && enXf && !estilos_.isEmpty()) {
          // The alignment element sits inside its xf, so it belongs to the style added last.
          estilos_.back().horizontal = x.attributes().value(QStringLiteral("horizontal")).toString();
          estilos_.back().vertical = x.attributes().value(QStringLiteral("vertical")).toString();
          estilos_.back().ajuste = x.attributes().value(QStringLiteral("wrapText")) == QLatin1String("1");
        }
      } else if (x.isEndElement()) {
        if (n == QLatin1String("fonts")) enFuentes = false;
        if (n == QLatin1String("font")) fuenteAbierta = false;
        // Every border adds an entry, even one with no lines, to keep positions in step with
        // borderId. Three styled sides give lados 3 and so false.
        if (n == QLatin1String("border") && enBordes) bordes << (lados == 4);
        if (n == QLatin1String("borders")) enBordes = false;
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
      if (x.isStartElement() && x.name() == QLatin1String("col")) {
        // Widths are kept in characters of the default font, 7 pixels each.
        const int desde = x.attributes().value(QStringLiteral("min")).toInt();
        const int hasta = x.attributes().value(QStringLiteral("max")).toInt();
        const double ancho = x.attributes().value(QStringLiteral("width")).toDouble();
        // One col element can cover a range of columns, and each gets the width. Adding 0.5 rounds
        // to the nearest pixel: 10.71 characters give 74.97 + 0.5, kept as 75.
        for (int i = desde; i <= hasta; ++i) anchos_.insert(i, static_cast<int>(ancho * 7 + 0.5));
      } else if (x.isStartElement() && x.name() == QLatin1String("row")) {
        filas_ = std::max(filas_, x.attributes().value(QStringLiteral("r")).toInt());
      } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
        c = Celda();
        c.existe = true;
        ref = x.attributes().value(QStringLiteral("r")).toString();
        c.tipo = x.attributes().value(QStringLiteral("t")).toString();
        // A cell without an s attribute reads as 0 here, which is the first style, the default one
        // in the format.
        const int s = x.attributes().value(QStringLiteral("s")).toInt();
        if (s >= 0 && s < estilos_.size()) {
          const Celda& e = estilos_[s];
          c.formato = e.formato;
          c.negrita = e.negrita;
          c.tamano = e.tamano;
          c.horizontal = e.horizontal;
          c.vertical = e.vertical;
          c.ajuste = e.ajuste;
          c.bordes = e.bordes;
        }
      } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
        // Inline text sits in t elements and other values in v; appending joins the runs of a
        // formatted inline text.
        c.valor += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
        // Only at the cell's end is the index whole: a stored "3" becomes the fourth shared text.
        // The type stays "s", and an index outside the list gives an empty text.
        if (c.tipo == QLatin1String("s")) c.valor = compartidas_.value(c.valor.toInt());
        celdas_.insert(ref, c);
      }
    }
  }

  bool ok_ = false;
  QByteArray hoja_;
  QByteArray libro_;
  QStringList compartidas_;
  QVector<Celda> estilos_;
  // Keyed by column number from 1, as the sheet counts them; anchoPixeles adds 1 to its argument,
  // which counts from 0.
  QHash<int, int> anchos_;
  QHash<QString, Celda> celdas_;
  int filas_ = 0;
  QString titulo_;
  QString autor_;
};
