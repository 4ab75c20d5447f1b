#pragma once
#include <QCompleter>
#include <QString>
#include <QStringList>

#include <memory>

class ConsultaPrefijoCodigos;
class QComboBox;
class QStringListModel;

// The completion of a code box: as the user types, one page of the codes
// that start with the text is read and offered. A longer text whose
// shorter prefix already came back whole (less than a page) is narrowed
// in memory without reading again.
class CompletadorPrefijo : public QCompleter {
  Q_OBJECT
 public:
  CompletadorPrefijo(std::shared_ptr<ConsultaPrefijoCodigos> consulta, QComboBox* caja);
  ~CompletadorPrefijo() override;

  // The codes offered for `prefijo` (read or narrowed).
  void Actualizar(const QString& prefijo);
  QStringList Ofrecidos() const;
  // How many pages were read so far.
  int Lecturas() const { return lecturas_; }

 private:
  std::shared_ptr<ConsultaPrefijoCodigos> consulta_;
  QStringListModel* modelo_ = nullptr;
  QString prefijoLeido_;
  QStringList leidos_;
  bool completo_ = false;
  int lecturas_ = 0;
};
