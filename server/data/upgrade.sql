-- Run once, after the schema, on a database of the previous version: the one with a table "marks",
-- which held a row for each thing paid once. Each fact moves to where it now lives, and the table
-- goes. The server runs it as one transaction.

ALTER TABLE accounts ADD COLUMN daily_day INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN daily_time INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN free_spin_time INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN ad_spin_time INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN wall_ads INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN wall_ads_time INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN ads_watched INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN followed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN exclusive_avatar INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN referred INTEGER NOT NULL DEFAULT 0;
ALTER TABLE runs ADD COLUMN record_id TEXT;
ALTER TABLE runs ADD COLUMN double_id TEXT;
CREATE UNIQUE INDEX runs_by_record ON runs (account, record_id);

-- A player's own facts. A mark of something that came in each period was named "NAME@PERIOD";
-- the last one tells whether it was claimed in this period.
CREATE TEMP VIEW latest AS
    SELECT account, substr(name, 1, instr(name, '@') - 1) AS kind, count, max(time) AS time
    FROM marks WHERE name GLOB '*@*' GROUP BY account, kind;
UPDATE accounts SET
    daily_day = ifnull((SELECT count FROM marks WHERE account = id AND name = 'daily reward'), 0),
    daily_time = ifnull((SELECT time FROM marks WHERE account = id AND name = 'daily reward'), 0),
    free_spin_time = ifnull((SELECT time FROM latest WHERE account = id AND kind = 'free spin'), 0),
    ad_spin_time = ifnull((SELECT time FROM latest WHERE account = id AND kind = 'ad spin'), 0),
    wall_ads = ifnull((SELECT count FROM latest WHERE account = id AND kind = 'wall ads'), 0),
    wall_ads_time = ifnull((SELECT time FROM latest WHERE account = id AND kind = 'wall ads'), 0),
    ads_watched = ifnull((SELECT count FROM marks WHERE account = id AND name = 'ads watched'), 0),
    followed = EXISTS (SELECT 1 FROM marks WHERE account = id AND name = 'followed' AND count),
    exclusive_avatar =
        EXISTS (SELECT 1 FROM marks WHERE account = id AND name = 'exclusive avatar' AND count),
    referred = EXISTS (SELECT 1 FROM marks WHERE account = id AND name = 'referral');
DELETE FROM marks WHERE name IN ('daily reward', 'ads watched', 'followed', 'exclusive avatar',
    'referral') OR name GLOB 'free spin@*' OR name GLOB 'ad spin@*' OR name GLOB 'wall ads@*';
DROP VIEW latest;

-- A record's mark was made as its run was written, and a doubling's mark later: so a mark belongs
-- to the last run written at or before its time, the first such mark is the run's own, and the
-- second that of its doubling.
CREATE TEMP TABLE paid AS
    SELECT run, record, row_number() OVER (PARTITION BY run ORDER BY mark) AS place FROM (
        SELECT rowid AS mark, substr(name, 12) AS record, (SELECT max(id) FROM runs
            WHERE runs.account = marks.account AND runs.time <= marks.time) AS run
        FROM marks WHERE name GLOB 'run record *')
    WHERE run IS NOT NULL;
UPDATE runs SET record_id = record FROM paid WHERE paid.run = runs.id AND place = 1;
UPDATE runs SET double_id = record FROM paid WHERE paid.run = runs.id AND place = 2 AND doubled;
DROP TABLE paid;
DELETE FROM marks WHERE name GLOB 'run record *';
DROP INDEX IF EXISTS runs_by_account;

-- An offer's waits, and what was unlocked.
INSERT INTO claims (account, item, count, time)
    SELECT account, substr(name, 7), count, time FROM marks WHERE name GLOB 'offer *';
INSERT INTO claims (account, item, unlocked)
    SELECT account, substr(name, 8), count != 0 FROM marks WHERE name GLOB 'unlock *'
    ON CONFLICT DO UPDATE SET unlocked = excluded.unlocked;
INSERT INTO claims (account, item, unlocked)
    SELECT account, substr(name, 13), 1 FROM marks WHERE name GLOB 'environment *'
    ON CONFLICT DO UPDATE SET unlocked = 1;
DELETE FROM marks WHERE name GLOB 'offer *' OR name GLOB 'unlock *' OR name GLOB 'environment *';

-- What is left are claims of one entry: once, or once in each period.
INSERT INTO claims (account, item, count, time)
    SELECT account, iif(instr(name, '@'), substr(name, 1, instr(name, '@') - 1), name) AS item,
        count(*), max(time) FROM marks GROUP BY account, item;

DROP TABLE marks;
