#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

// A permission file as read, before anything is written: the three lists
// found directly under the root and, for each, its child nodes in document
// order. A child that is not an element (a comment, text, a processing
// instruction) is kept as such, so that the import can refuse it.
struct DocumentoPermisos {
  struct Nodo {
    bool esElemento = false;
    QString nombre;
    QHash<QString, QString> atributos;
    QString atributo(const QString& n) const { return atributos.value(n); }
  };
  using Lista = std::optional<QVector<Nodo>>;  // nullopt: the list is missing
  Lista grupos;
  Lista gruposPermisos;
  Lista permisos;
};
