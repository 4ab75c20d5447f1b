#pragma once
#include <QCompleter>
#include <QString>
#include <QStringList>

class QComboBox;
class QStringListModel;
class clsDB;

// The completion of a code-range box: as the user types, one page of the
// codes of the range that begin with the text is read and offered.
class CompletadorRangoItems : public QCompleter {
  Q_OBJECT
 public:
  static constexpr int kCodigosOfrecidos = 50;

  // Installs itself as the box's completer over the range's statement.
  CompletadorRangoItems(clsDB& db, const QString& rango, QComboBox* caja);

  void Rango(const QString& rango) { rango_ = rango; }
  // Reads and offers the codes beginning with the prefix.
  void Actualizar(const QString& prefijo);
  QStringList Ofrecidos() const;
  int Lecturas() const { return lecturas_; }

 private:
  clsDB& db_;
  QString rango_;
  QStringListModel* modelo_ = nullptr;
  int lecturas_ = 0;
};
