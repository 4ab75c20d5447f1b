#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

// A tax authority's page as its HTML parser reads it (forgiving, as a
// browser is): elements by id, their values and texts, and the fields a
// form would send. Nothing runs: the page's scripts are ignored.
class PaginaHTML {
 public:
  explicit PaginaHTML(const QByteArray& html);
  ~PaginaHTML();
  PaginaHTML(const PaginaHTML&) = delete;
  PaginaHTML& operator=(const PaginaHTML&) = delete;

  bool Leida() const;
  bool Existe(const QString& id) const;
  // The "value" attribute of the element.
  QString Valor(const QString& id) const;
  // The "name" attribute of the element (the field it sends).
  QString Nombre(const QString& id) const;
  // The text inside the element, trimmed (empty when there is no element).
  QString Texto(const QString& id) const;
  // The form holding the element (an empty id: the page's first form)
  // exists; its "action" (as written) and the fields
  // it sends as they stand (inputs with a name, except buttons and
  // unchecked boxes; selects and text areas), in page order.
  bool ExisteFormulario(const QString& id) const;
  QString AccionDelFormulario(const QString& id) const;
  QList<std::pair<QString, QString>> CamposDelFormulario(const QString& id) const;

 private:
  struct Documento;
  std::unique_ptr<Documento> doc_;
};
