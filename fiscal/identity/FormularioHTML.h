#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

class PaginaHTML;

// A form of a page about to be sent as a browser sends it: its fields as
// the page has them, some set by the look-up, every name and value
// percent-encoded, to the address its action gives relative to the page.
class FormularioHTML {
 public:
  // The form holding the element `id` (an empty id: the page's first form).
  FormularioHTML(const PaginaHTML& pagina, const QString& id, const QUrl& direccionPagina);

  bool Existe() const { return existe_; }
  // Sets the field of that name, added at the end when the form lacks it.
  void Poner(const QString& nombre, const QString& valor);
  // name=value pairs joined by "&", each percent-encoded.
  QByteArray Cuerpo() const;
  // Where the form goes: its action resolved against the page; the page
  // itself when the action is empty.
  QUrl Destino() const { return destino_; }
  // The destination as the HTTP layer takes it: path and query, encoded.
  QString RutaDestino() const;

 private:
  bool existe_ = false;
  QList<std::pair<QString, QString>> campos_;
  QUrl destino_;
};
