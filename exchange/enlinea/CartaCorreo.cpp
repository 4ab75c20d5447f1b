#include "enlinea/CartaCorreo.h"

#include "ServiciosCompania.h"

QString CartaCorreo::DireccionLectorPDF() { return QStringLiteral("https://get.adobe.com/reader/"); }

QString CartaCorreo::Encabezado() {
  return QStringLiteral(
      "<div style='font-family: Segoe-UI, Calibri, Verdana, Tahoma, Arial, Helvetica; font-size: 1.2em; color: "
      "Black; background-color: #fafafa; padding:10px; border: 1px solid #bbb;'><p>Saludos cordiales.</p><div "
      "style='font-size: 1.1em; margin-left: 20px; margin-top: 40px; margin-bottom: 50px;'>");
}

QString CartaCorreo::Pie(const Compania& c) {
  QString pie = QStringLiteral(
      "</div><p>Atentamente...</p><div style='font-weight: 400; font-size: 1.2em;'><companiaNombre /></div><div "
      "style='max-width: 300px;'><span style='font-size: 0.9em;'><companiaDireccion /></span><br><span "
      "style='font-size: 0.9em;'><companiaTelefonos /></span><br></div><div style='font-size: 0.9em; font-style: "
      "italic; color: #999; border-top-color: #bbb; border-top-style: solid; border-top-width: 1px; margin-top: "
      "15px;'>Algunos archivos adjuntos de este mensaje pueden estar en formato PDF.<br>Para visualizar archivos "
      "PDF instale <a target='_blank' href='");
  pie += DireccionLectorPDF();
  pie += QStringLiteral(
      "'>Adobe Reader</a> en su equipo.<br>Favor imprima este mensaje sólo si es estrictamente necesario. "
      "Ayudemos a cuidar el planeta.</div></div>");
  // One pass from left to right over the three markers: a company text
  // that holds a marker itself is put in as it is, never replaced again.
  const QString marcas[] = {QStringLiteral("<companiaNombre />"), QStringLiteral("<companiaDireccion />"),
                            QStringLiteral("<companiaTelefonos />")};
  const QString* valores[] = {&c.nombre, &c.direccion, &c.telefonos};
  QString r;
  qsizetype pos = 0;
  for (;;) {
    qsizetype mejor = -1;
    int cual = -1;
    for (int k = 0; k < 3; ++k) {
      const qsizetype i = pie.indexOf(marcas[k], pos);
      if (i >= 0 && (mejor < 0 || i < mejor)) {
        mejor = i;
        cual = k;
      }
    }
    if (mejor < 0) break;
    r += QStringView(pie).mid(pos, mejor - pos);
    r += *valores[cual];
    pos = mejor + marcas[cual].size();
  }
  r += QStringView(pie).mid(pos);
  return r;
}

QString CartaCorreo::EscaparHTML(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  t.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return t;
}

QString CartaCorreo::Componer(const QStringList& parrafos, const QString& nota, const QString& pie) {
  QString html = Encabezado();
  for (const QString& p : parrafos) html += p;
  const QString n = nota.trimmed();
  if (!n.isEmpty()) html += QStringLiteral("<p>") + EscaparHTML(n) + QStringLiteral("</p>");
  html += pie;
  return html;
}

CartaCorreo::Compania CartaCorreo::CompaniaActual() {
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  Compania c;
  c.nombre = d.SedeDescripcion.isEmpty() ? d.Descripcion : d.Descripcion + QStringLiteral(" (") + d.SedeDescripcion +
                                                                QStringLiteral(")");
  c.direccion = d.Direccion;
  c.telefonos = d.Telefonos;
  return c;
}
