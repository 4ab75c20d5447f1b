/*
 * Copies a form's fields and destination out of the parsed page at construction, so the page is
 * not needed afterwards. Poner edits that copy, and Cuerpo and RutaDestino encode it for sending.
 */
#include "identity/FormularioHTML.h"

#include "identity/PaginaHTML.h"

FormularioHTML::FormularioHTML(const PaginaHTML& pagina, const QString& id, const QUrl& direccionPagina)
    : existe_(pagina.ExisteFormulario(id)), campos_(pagina.CamposDelFormulario(id)) {
  const QString accion = pagina.AccionDelFormulario(id);
  destino_ = accion.isEmpty() ? direccionPagina : direccionPagina.resolved(QUrl(accion));
}

void FormularioHTML::Poner(const QString& nombre, const QString& valor) {
  // Only the first field of that name changes; a later duplicate keeps the page's value.
  for (auto& [n, v] : campos_) {
    if (n == nombre) {
      v = valor;
      return;
    }
  }
  campos_.append({nombre, valor});
}

QByteArray FormularioHTML::Cuerpo() const {
  QByteArray cuerpo;
  for (const auto& [nombre, valor] : campos_) {
    if (!cuerpo.isEmpty()) cuerpo += '&';
    cuerpo += QUrl::toPercentEncoding(nombre) + '=' + QUrl::toPercentEncoding(valor);
  }
  return cuerpo;
}

QString FormularioHTML::RutaDestino() const {
  // Leading slashes go: /a/b.asp?x=1 becomes a/b.asp?x=1.
  QString ruta = destino_.path(QUrl::FullyEncoded);
  while (ruta.startsWith(QLatin1Char('/'))) ruta.remove(0, 1);
  if (destino_.hasQuery()) ruta += QLatin1Char('?') + destino_.query(QUrl::FullyEncoded);
  return ruta;
}
