/*
 * Turns a small XAML-like page into what a QLabel can display: rich text for the words and a style
 * sheet for the frame. Setting the caption or switching the markup ends in aplicar(), which
 * rebuilds the label from both stored values, so they can be set in either order. Traducir reads
 * the page in one pass, collecting named styles before the Border and TextBlock that refer to
 * them, and hojaDeEstilo then writes the two chosen sets as one QLabel rule.
 */
#include "fichas/ui/EtiquetaMarcado.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

using Setters = QHash<QString, QString>;

// Compares the local name, so "Key" also finds "x:Key"; a missing attribute gives an empty string.
QString atributo(const QXmlStreamAttributes& atributos, QStringView nombre) {
  for (const QXmlStreamAttribute& a : atributos)
    if (a.name() == nombre) return a.value().toString();
  return {};
}

// "{StaticResource Texto}" -> "Texto".
QString recurso(const QString& referencia) {
  static const QRegularExpression re(QStringLiteral("^\\{\\s*StaticResource\\s+([^}\\s]+)\\s*\\}$"));
  const auto m = re.match(referencia.trimmed());
  return m.hasMatch() ? m.captured(1) : QString();
}

QStringList numeros(const QString& valor) {
  QStringList r;
  for (const QString& p : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) r << p.trimmed();
  return r;
}

// XAML thickness "left, top, right, bottom" (or one value for all) as the
// style sheet's "top right bottom left".
QString grosor(const QString& valor) {
  const QStringList n = numeros(valor);
  // The left side moves from first to last: "1, 2, 3, 4" becomes "2px 3px 4px 1px".
  if (n.size() == 4) return QStringLiteral("%1px %2px %3px %4px").arg(n[1], n[2], n[3], n[0]);
  if (!n.isEmpty()) return n.first() + QStringLiteral("px");
  return {};
}

// Upper and lower case are alike here, and a weight not listed falls back to normal.
QString pesoFuente(const QString& valor) {
  const QString v = valor.trimmed().toLower();
  if (v == QLatin1String("bold")) return QStringLiteral("bold");
  if (v == QLatin1String("semibold")) return QStringLiteral("600");
  if (v == QLatin1String("light")) return QStringLiteral("300");
  return QStringLiteral("normal");
}

// Setters are looked up by the full property name as the page writes it, so "Padding" without
// "Border." in front has no effect.
QString hojaDeEstilo(const Setters& borde, const Setters& texto) {
  QStringList partes;
  const QString radio = borde.value(QStringLiteral("Border.CornerRadius"));
  const QString relleno = borde.value(QStringLiteral("Border.Padding"));
  const QString color = borde.value(QStringLiteral("Border.BorderBrush"));
  const QString ancho = borde.value(QStringLiteral("Border.BorderThickness"));
  // Either value is enough for a border: thickness "2" without a brush gives "border: 2px solid
  // black", and a brush without thickness is drawn 1px wide.
  if (!ancho.isEmpty() || !color.isEmpty()) {
    const QStringList n = numeros(ancho);
    const QString grueso = n.isEmpty() ? QStringLiteral("1") : n.first();
    partes << QStringLiteral("border: %1px solid %2").arg(grueso, color.isEmpty() ? QStringLiteral("black") : color);
  }
  if (!radio.isEmpty()) partes << QStringLiteral("border-radius: %1px").arg(numeros(radio).value(0));
  if (!relleno.isEmpty()) partes << QStringLiteral("padding: ") + grosor(relleno);
  const QString frente = texto.value(QStringLiteral("TextBlock.Foreground"));
  if (!frente.isEmpty()) partes << QStringLiteral("color: ") + frente;
  const QString peso = texto.value(QStringLiteral("TextBlock.FontWeight"));
  if (!peso.isEmpty()) partes << QStringLiteral("font-weight: ") + pesoFuente(peso);
  const QString tamano = texto.value(QStringLiteral("TextBlock.FontSize"));
  if (!tamano.isEmpty()) partes << QStringLiteral("font-size: %1px").arg(tamano.trimmed());
  if (partes.isEmpty()) return {};
  return QStringLiteral("QLabel { ") + partes.join(QStringLiteral("; ")) + QStringLiteral("; }");
}

}  // namespace

EtiquetaMarcado::EtiquetaMarcado(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QLabel's default format guesses whether a text is rich, and a caption containing tags could
  // then be rendered instead of shown as written.
  setTextFormat(Qt::PlainText);
}

void EtiquetaMarcado::setEnableMarkup(bool v) {
  if (marcado_ == v) return;
  marcado_ = v;
  aplicar();
}

void EtiquetaMarcado::setCaption(const QString& caption) {
  caption_ = caption;
  aplicar();
}

void EtiquetaMarcado::aplicar() {
  if (!marcado_) {
    setStyleSheet(QString());
    setTextFormat(Qt::PlainText);
    setText(caption_);
    return;
  }
  QString html, estilo;
  const bool ok = Traducir(caption_, html, estilo);
  // After a failed translation estilo is empty, which takes away the frame left by an earlier
  // caption.
  setStyleSheet(estilo);
  // On failure html holds unescaped text, so it has to be shown as plain or a "<" in it could be
  // taken for a tag.
  setTextFormat(ok ? Qt::RichText : Qt::PlainText);
  setText(html);
}

bool EtiquetaMarcado::Traducir(const QString& marcado, QString& html, QString& estilo) {
  html.clear();
  estilo.clear();
  QHash<QString, Setters> estilos;
  Setters enCurso, borde, bloque;
  QString claveEnCurso;
  bool enRecursos = false;
  bool enEstilo = false;
  QString plano;

  QXmlStreamReader x(marcado);
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      const QStringView n = x.name();
      const QXmlStreamAttributes at = x.attributes();
      if (n == QLatin1String("Page.Resources")) {
        enRecursos = true;
      } else if (n == QLatin1String("Style") && enRecursos) {
        enEstilo = true;
        claveEnCurso = atributo(at, u"Key");
        // Starts from a copy of the base style, which must have been closed earlier in the page;
        // otherwise the lookup gives an empty set.
        enCurso = estilos.value(recurso(atributo(at, u"BasedOn")));
      } else if (n == QLatin1String("Setter") && enEstilo) {
        // Replaces an inherited value: a base FontSize of 12 and a 14 here leave 14.
        enCurso.insert(atributo(at, u"Property"), atributo(at, u"Value"));
      } else if (n == QLatin1String("Border")) {
        borde = estilos.value(recurso(atributo(at, u"Style")));
      } else if (n == QLatin1String("TextBlock")) {
        bloque = estilos.value(recurso(atributo(at, u"Style")));
      } else if (n == QLatin1String("Bold")) {
        html += QStringLiteral("<b>");
      } else if (n == QLatin1String("Italic")) {
        html += QStringLiteral("<i>");
      } else if (n == QLatin1String("LineBreak")) {
        html += QStringLiteral("<br/>");
        plano += QLatin1Char('\n');
      }
    } else if (x.isEndElement()) {
      const QStringView n = x.name();
      if (n == QLatin1String("Page.Resources")) {
        enRecursos = false;
      } else if (n == QLatin1String("Style") && enEstilo) {
        enEstilo = false;
        if (!claveEnCurso.isEmpty()) estilos.insert(claveEnCurso, enCurso);
      } else if (n == QLatin1String("Bold")) {
        html += QStringLiteral("</b>");
      } else if (n == QLatin1String("Italic")) {
        html += QStringLiteral("</i>");
      }
    } else if (x.isCharacters() && !enRecursos) {
      // The rich version is escaped and the plain one is not, since each goes to a different text
      // format. Text inside the resources, such as the indentation between styles, is skipped.
      html += x.text().toString().toHtmlEscaped();
      plano += x.text();
    }
  }
  if (x.hasError()) {
    // The error may come after tags were opened in html, so the text gathered up to that point
    // replaces it.
    html = plano;
    return false;
  }
  estilo = hojaDeEstilo(borde, bloque);
  return true;
}
