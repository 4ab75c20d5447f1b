#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// Which external database a transfer goes to, decided from the target
// warehouses of all its lines. A warehouse of kind Tipo 1 stands for a
// warehouse of another database (idDBExterna, with its code and inventory
// there); any other target is a warehouse of this database. A transfer goes
// either wholly to warehouses of this database or wholly to warehouses of
// one external database: a document that mixes local and external targets,
// or targets of two external databases, would leave goods that nobody
// receives, and is refused with the line that breaks it.
class DestinoExternoTraslado {
 public:
  // A target warehouse as Depositos holds it for the transfer's inventory.
  struct Deposito {
    QString idDeposito;
    qint32 Tipo = 0;
    QString idDBExterna;
    QString DepositoExterno;
    QString InvExterna;
  };
  // Warehouses by their code in upper case (codes compare without case).
  using Depositos = QHash<QString, Deposito>;

  struct Resultado {
    // False: the targets may not go together (Motivo says why).
    bool Aceptado = true;
    // The external database of every target; empty for a transfer inside
    // this database.
    QString DBExterna;
    QString Motivo;
    // 1-based line that broke the rule; 0 for none.
    qint32 Renglon = 0;
  };

  // The decision for the lines' targets in their order, from the
  // warehouses given; a target missing there is a warehouse of this
  // database. Reads nothing.
  static Resultado DBExternaDeLineas(const QStringList& destinos, const Depositos& depositos);

  // The same, reading the targets' warehouses of inventory `inv`. A query
  // that fails refuses with the database's reason.
  static Resultado DBExternaDeDepositos(clsDB& db, const QString& inv, const QStringList& destinos);

  // The decision for a posted transfer, from the target warehouses of its
  // ledger rows in their order.
  static Resultado DBExternaDeTraslado(clsDB& db, const QString& inv, qint32 idTraslado);

  // The warehouses of inventory `inv` with those codes; false when they
  // could not be read.
  static bool LeerDepositos(clsDB& db, const QString& inv, const QStringList& codigos, Depositos& depositos,
                            QString* error = nullptr);
};
